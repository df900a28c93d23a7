/* A small program whose includes headertracker follows. */
#include "config.h"
#include <stdio.h>
#include <list.h>
#include <strutil.h>   /* found in lib/ */
#include "missing.h"

int main(void)
{
    struct list *l = list_new();
    printf("%s %d\n", APP_NAME, list_length(l));
    return 0;
}
