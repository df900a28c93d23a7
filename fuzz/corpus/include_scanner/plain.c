#include <stdio.h>
#include "local.h" // note
  #include <sys/types.h>
int main() {}
