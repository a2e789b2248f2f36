/*
 * Passes on the arguments without the program name; the result becomes the exit status.
 */
#include "app/runner.h"

int main(int argc, char** argv) { return runner::runCommandLine(argc - 1, argv + 1); }
