/* String helpers, first copy (the search finds both). */
#include <stddef.h>
