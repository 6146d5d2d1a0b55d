#!/usr/bin/env bash
# What the stripped engine weighs and where the bytes come from.
#   size_report.sh BINARY                 one line: the file's size
#   size_report.sh BINARY MAP [COUNT]     that line, then the output sections,
#                                         the libraries and the COUNT (default
#                                         25) heaviest objects, from the
#                                         linker's map (-Wl,-Map)
# Sizes are bytes in the image (code, data, unwind tables, imports); object
# names are shortened to the archive or folder they come from.
set -eu
binary=$1
map=${2:-}
count=${3:-25}

printf '%s: %d bytes\n' "$(basename "$binary")" "$(stat -c %s "$binary")"
[ -n "$map" ] || exit 0

# One line per input section: "<output section> <bytes> <object>". A long
# input section name pushes address, size and object onto the next line.
sections() {
  awk '
    function hex(text,   i, n) {
      n = 0; text = tolower(text); sub(/^0x/, "", text)
      for (i = 1; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
      return n
    }
    # Fill words and relocations the linker makes itself belong to no object.
    function emit(size, object) {
      if (object !~ /\.(o|obj|res)\)?$/) object = "(linker)"
      if (hex(size) > 0) print output, hex(size), object
    }
    /^[.A-Za-z_]/ { output = $1; pending = 0; next }
    /^ [.A-Za-z_$]/ {
      pending = 0
      if (NF >= 4 && $2 ~ /^0x/ && $3 ~ /^0x/) emit($3, $4)
      else if (NF == 1) pending = 1
      next
    }
    pending && NF >= 3 && $1 ~ /^0x/ && $2 ~ /^0x/ { emit($2, $3) }
    { pending = 0 }
  ' "$map" | awk '$1 ~ /^\.(text|data|rdata|pdata|xdata|bss|idata|CRT|tls|rsrc|reloc)$/'
}

# Shortens "/usr/lib/gcc/.../libstdc++.a(locale-inst.o)" to
# "libstdc++.a(locale-inst.o)", "engine/CMakeFiles/brennic.dir/x.cpp.obj" to
# "engine/x.cpp.obj" and "/usr/lib/.../crt2.o" to "crt2.o".
short_names() {
  sed -E 's#^(\S+ \S+ ).*/([^/]+\.a\()#\1\2#; s#^(\S+ \S+ )(.*)/CMakeFiles/[^/]+/#\1\2/#;
          s#^(\S+ \S+ )/\S*/([^/]+)$#\1\2#'
}

table() { sort -rn | awk '{ printf "  %9d  %s\n", $1, $2 }'; }

echo "by section:"
sections | awk '{ bytes[$1] += $2 } END { for (s in bytes) print bytes[s], s }' | table
echo "by library:"
sections | short_names |
  awk '{ library = $3; if (library !~ /^\(/) sub(/\(.*/, "", library); if (library ~ /\//) sub(/\/[^\/]+$/, "/*.obj", library)
         bytes[library] += $2 }
       END { for (l in bytes) print bytes[l], l }' | table
echo "heaviest $count objects:"
sections | short_names | awk '{ bytes[$3] += $2 } END { for (o in bytes) print bytes[o], o }' |
  sort -rn | head -n "$count" | table
