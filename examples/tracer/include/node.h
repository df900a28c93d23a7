/* One list node. */
#ifndef NODE_H
#define NODE_H
#include <list.h>
#include <stddef.h>
struct node { struct node *next; };
#endif
