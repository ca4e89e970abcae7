/*
 * Exits with the result of RunDescribe on the arguments, converted to int.
 */
#include "describe/describe_run.h"

int main(int argc, char** argv) {
  return static_cast<int>(zor2::describe::RunDescribe(argc, argv));
}
