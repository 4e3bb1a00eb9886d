# What the two table runners share (run_cases.sh for programs, run_validate.sh
# for validators): reading a table of rows, failing malformed ones, and showing
# bytes so that a person can read them. Sourced; it counts into $failed.

# A file's bytes as one quoted line, the way C writes a string: \n, \r, \t, \0,
# \\, \" and \xNN for any other byte that does not print; cut after 400 bytes.
escaped() {
  od -An -v -tu1 "$1" | awk '
    BEGIN { printf "\"" }
    { for (i = 1; i <= NF; i++) {
        b = $i + 0; k++
        if (k > 400) continue
        if (b == 10) printf "\\n"; else if (b == 13) printf "\\r"; else if (b == 9) printf "\\t"
        else if (b == 0) printf "\\0"; else if (b == 92) printf "\\\\"; else if (b == 34) printf "\\\""
        else if (b >= 32 && b < 127) printf "%c", b; else printf "\\x%02x", b } }
    END { printf "\""; if (k > 400) printf " ...(%d bytes in all)", k; printf "\n" }'
}

show() { # LABEL FILE
  if [ -f "$2" ]; then printf '  %-15s %s\n' "$1:" "$(escaped "$2")"; else printf '  %-15s (no file)\n' "$1:"; fi
}

malformed() { # WHERE WHY
  failed=$((failed + 1))
  printf 'FAIL %s: malformed case: %s\n' "$1" "$2"
}

is_status() { # a decimal exit status, 0 to 255
  case $1 in ''|*[!0-9]*) return 1 ;; esac
  [ ${#1} -le 3 ] && [ "$1" -le 255 ]
}

# for_rows TABLE MIN MAX FORMAT HANDLER: HANDLER WHERE ROW FIELD... for each row
# of TABLE, split at |, that has MIN to MAX fields and a name; blank lines and
# lines that start with # are skipped, and any other row is malformed.
for_rows() {
  rows_table=$1 rows_min=$2 rows_max=$3 rows_format=$4 rows_handler=$5 rows_line=0
  while IFS= read -r rows_row || [ -n "$rows_row" ]; do
    rows_line=$((rows_line + 1))
    case $rows_row in ''|'#'*) continue ;; esac
    rows_where="$rows_table:$rows_line"
    case $rows_row in *'|') malformed "$rows_where" "a row must not end in |, its last field is missing"; continue ;; esac
    rows_old=$IFS
    IFS='|'
    # shellcheck disable=SC2086
    set -f; set -- $rows_row; set +f
    IFS=$rows_old
    if [ $# -lt "$rows_min" ] || [ $# -gt "$rows_max" ]; then
      malformed "$rows_where" "$# fields, want $rows_format"; continue
    fi
    [ -n "$1" ] || { malformed "$rows_where" "no name"; continue; }
    "$rows_handler" "$rows_where" "$rows_row" "$@"
  done <"$rows_table"
}
