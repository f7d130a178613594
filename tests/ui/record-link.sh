#!/bin/sh
# SPDX-License-Identifier: MIT
# Stands in for xdg-open and xdg-email in the Windows link test: writes its own name and its
# arguments to the file in VELMAR_LINK_LOG, and opens nothing.
printf '%s %s\n' "$(basename "$0")" "$*" >>"${VELMAR_LINK_LOG:?}"
