/*
 * Holds the DEFINE_COMPONENT that goes with COMPONENT in the class body.
 */
#include "battle/actors/SparringRule.h"

DEFINE_COMPONENT(SparringRule)
