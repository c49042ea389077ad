/*
 * Gives the abstract Prompter its one out-of-line definition, its virtual destructor.
 */
#include "Prompter.h"

Prompter::~Prompter() = default;
