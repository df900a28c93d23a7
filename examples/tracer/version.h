/* The example's version number. */
#define APP_VERSION 3
