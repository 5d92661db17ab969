/*
 * Passes the command line to App::RunMain, whose result becomes the exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return App::RunMain(argc, argv); }
