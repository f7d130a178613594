#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command, and every Wine process it starts, with the address space laid out without
# randomisation.
#
# Debian's wine64 is a program at a fixed address (0x7d000000) that runs without Wine's
# preloader, and Linux starts its heap at a random place up to 1 GiB above it. Now and then the
# heap lands on the page where Windows keeps the shared user data (0x7ffe0000): the new process
# cannot map that page ("wine: failed to map the shared user data: c0000018"), ends before it
# has started, and the CreateProcess that started it fails with error 1359 (ERROR_INTERNAL_ERROR);
# about one start in a few thousand, busy machine or not. Without randomisation the heap starts
# right after wine64, 46 MiB below that page. The setting passes to every process the command
# starts, Wine's own services included.
#   tools/wine/fixed-layout.sh COMMAND [ARGUMENT...]
exec setarch --addr-no-randomize "$@"
