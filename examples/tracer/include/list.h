/* A linked list; includes node.h, which includes this file back. */
#ifndef LIST_H
#define LIST_H
#include <node.h>
#include "config.h"
struct list { struct node *first; };
struct list *list_new(void);
int list_length(const struct list *l);
#endif
