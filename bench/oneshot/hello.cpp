// SPDX-License-Identifier: MIT
// The floor for a one-shot command: a statically linked program that prints one line.
#include <cstdio>

int main()
{
    std::puts("hello");
    return 0;
}
