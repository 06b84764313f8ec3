# shellcheck shell=bash
# The highscore table as a player sees it and as "Highscore.dat" holds it. A table is
# five lines "NAME SCORE", best first. Sourced by the scenario scripts.

default_table() { printf '%s\n' "AAA 1000" "BBB 800" "CCC 600" "DDD 400" "EEE 200"; }

# table_with_entry TABLE NAME SCORE: the table after a finished game. The new entry goes
# behind every entry that has at least its score, and the table keeps five rows.
table_with_entry() {
  awk -v name="$2" -v score="$3" '
    !placed && $2 < score { print name, score; placed = 1 }
    { print }
    END { if (!placed) print name, score }
  ' <<<"$1" | head -n 5
}

# A score as the screens write it: 0 is ".0" in the handheld build.
score_text() {
  if [ "$1" -eq 0 ]; then echo "$ZERO_TEXT"; else echo "$1"; fi
}

# The table's rows as the game-over screen draws them: "1.AAA - 1000".
table_rows() {
  local rank=0 name score
  while read -r name score; do
    rank=$((rank + 1))
    echo "$rank.$name - $(score_text "$score")"
  done <<<"$1"
}

# The rows read off the game-over screen, back into a table; fails on a row that does not
# read as one.
table_of_rows() {
  local row rank=0
  while IFS= read -r row; do
    rank=$((rank + 1))
    [[ "$row" =~ ^$rank\.([A-Z]{3})\ -\ ([0-9]+|\.0)$ ]] || fail "row $rank reads \"$row\""
    local score=${BASH_REMATCH[2]}
    [ "$score" = ".0" ] && score=0
    echo "${BASH_REMATCH[1]} $score"
  done <<<"$1"
}

# table_file TABLE FILE: the file's bytes for the table: per row the three name bytes,
# then the score as a signed 32-bit little-endian integer.
table_file() {
  local name score
  : >"$2"
  while read -r name score; do
    printf '%s' "$name" >>"$2"
    printf '%b' "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((score & 255)) $(((score >> 8) & 255)) \
      $(((score >> 16) & 255)) $(((score >> 24) & 255)))" >>"$2"
  done <<<"$1"
}

# expect_file_holds TABLE FILE: the file holds exactly the table's 35 bytes.
expect_file_holds() {
  local expected="$E2E_WORK/expected-Highscore.dat"
  [ -f "$2" ] || fail "$2 does not exist"
  table_file "$1" "$expected"
  cmp -s "$expected" "$2" ||
    fail "$(basename "$2") holds:
$(od -A d -t x1 "$2")
but the table
$1
is:
$(od -A d -t x1 "$expected")"
}
