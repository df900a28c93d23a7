#include	<a.h>
#include <>
#include ">mixed>
#include "x.h"
