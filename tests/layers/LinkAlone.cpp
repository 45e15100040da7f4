// SPDX-License-Identifier: Apache-2.0
// A program of one library alone (tests/layers/CMakeLists.txt): every object of the library
// is linked in, whatever main uses.
int main() {
  return 0;
}
