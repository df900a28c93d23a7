/* Build settings of the example program. */
#ifndef CONFIG_H
#define CONFIG_H
#include "version.h"
#define APP_NAME "example"
#endif
