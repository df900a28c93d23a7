/* String helpers, second copy. */
#include <string.h>
#include <node.h>
