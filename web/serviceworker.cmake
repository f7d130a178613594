# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the files it keeps and a name for the
# cache made from their contents. cmake -DSITE=dir -DTEMPLATE=sw.js "-DFILES=a;b" -P this
set(contents "")
set(VELMAR_CACHED_FILES "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND VELMAR_CACHED_FILES "    './${file}',\n")
endforeach()
string(SHA256 VELMAR_SITE_HASH "${contents}")
string(SUBSTRING ${VELMAR_SITE_HASH} 0 16 VELMAR_SITE_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
