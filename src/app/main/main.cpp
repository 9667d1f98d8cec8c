/*
 * Hands the raw arguments to RunStorypick, whose result becomes the exit status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return sp::RunStorypick(argc, argv); }
