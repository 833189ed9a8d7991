/*
 * Entry point: passes the command-line arguments to mainProgram, which never returns.
 */
#include "app/main_program.h"

int main(int argc, char** argv) { mainProgram(argc, argv); }
