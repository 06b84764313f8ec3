# shellcheck shell=bash
# Looking at the game's window as a player does: screenshots, what the frame draws over
# its background, the texts on it, and where the player's ball is. Sourced after
# game_session.sh (it uses WINDOW, ASSETS, ARTIFACTS and fail).
#
# Every frame starts with one of the game's background pictures and adds sprites and
# text to it, so the screenshot minus its background is exactly what was drawn: the
# "ink". Texts are read by matching the ink against the game's own font pictures.
#
# Functions that take a screenshot leave its path in SHOT (they are not run in a
# subshell, so the numbering of the kept screenshots holds).

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
INK_LIT=40  # the least ink of a glyph's strokes, even at the texts' weakest blend
TEXT_CHARSET='ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.:-?/'
SHOTS=0
SHOT=""
E2E_WORK=""

BACKGROUNDS=("$ASSETS"/Hintergrund*.bmp)

# max_channel OUTPUT INPUT...: the brightest of the three channels of what convert makes
# of the input, as a plain PGM: blue ink counts like red.
max_channel() {
  local output=$1
  shift
  convert "$@" -channel RGB -separate +channel -evaluate-sequence max -depth 8 -compress none "pgm:$output"
}

# The fonts' rows of cells for the codes 32 to 127, their advances and cell heights,
# and the backgrounds sampled down. A font picture carries its advances as the text
# "advances"; one without it is spaced by its cells, as the game does.
declare -a FONT_CELL_HEIGHT
prepare_screen_reading() {
  E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orbelquist-e2e-work.XXXXXX")
  local font picture advances n=0
  for font in 0 1; do
    picture="$ASSETS/TextFont.png"
    [ "$font" = 1 ] && picture="$ASSETS/AnzeigeFont.png"
    max_channel "$E2E_WORK/font$font.pgm" \
      "$picture" -crop "100%x37.5%+0+$(($(identify -format %h "$picture") / 8))" +repage
    advances=$(identify -format '%[advances]' "$picture" 2>/dev/null)
    [ -n "$advances" ] || advances=$(printf "$(($(identify -format %w "$picture") / 16)) %.0s" $(seq 256))
    echo "$advances" >"$E2E_WORK/font$font.advances"
    FONT_CELL_HEIGHT[font]=$(($(identify -format %h "$picture") / 16))
  done
  for picture in "${BACKGROUNDS[@]}"; do
    n=$((n + 1))
    convert "$picture" -sample 32x24 -compress none "ppm:$E2E_WORK/background$n.ppm"
  done
}

# What is known about a screenshot is kept in the work folder, under its path.
facts_of() {
  local path=${1%.png}
  echo "$E2E_WORK/${path//\//_}"
}

capture() {
  rm -f "$(facts_of "$1")".*
  import -window "$WINDOW" "$1" 2>/dev/null
}

# A screenshot for polling, overwritten by the next one; in SHOT.
poll_shot() {
  SHOT="$E2E_WORK/poll-$1.png"
  capture "$SHOT"
}

# keep_shot NAME [FROM]: keeps a screenshot of the current step among the artifacts, a
# new one or a copy of FROM; in SHOT. Numbered in the order of the steps. Every step
# shows something: the darkest background alone is well above black.
keep_shot() {
  SHOTS=$((SHOTS + 1))
  local file fact
  file=$(printf '%s/%02d-%s.png' "$ARTIFACTS" "$SHOTS" "$1")
  if [ $# -ge 2 ]; then
    cp "$2" "$file"
    for fact in "$(facts_of "$2")".*; do
      [ -e "$fact" ] && cp "$fact" "$(facts_of "$file").${fact##*.}"
    done
  else
    capture "$file" || fail "no screenshot of the window for \"$1\""
  fi
  SHOT=$file
  awk -v mean="$(mean_brightness "$file")" 'BEGIN { exit !(mean > 0.02) }' ||
    fail "$(kept "$file") is black"
}

# kept SHOT: where the screenshot that a failed check judged lies among the artifacts. One
# of the work folder is copied there first: that folder goes when the script ends.
kept() {
  local copy
  copy="$ARTIFACTS/failed-$(basename "$1")"
  case $1 in
    "$ARTIFACTS"/*) echo "$1" ;;
    *) if cp "$1" "$copy" 2>/dev/null; then echo "$copy"; else echo "$1"; fi ;;
  esac
}

# The background picture a screenshot starts with.
background_of() {
  local known
  known="$(facts_of "$1").background"
  if [ ! -s "$known" ]; then
    convert "$1" -sample 32x24 -compress none ppm:- |
      awk -f "$E2E_HERE/pnm.awk" -f "$E2E_HERE/background.awk" - "$E2E_WORK"/background*.ppm >"$known"
  fi
  echo "${BACKGROUNDS[$(($(cat "$known") - 1))]}"
}

# How many pixels of two pictures differ visibly.
differing_pixels() {
  local count
  count=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true)
  [[ "$count" =~ ^[0-9] ]] || fail "cannot compare $(kept "${1%%\[*}") with $(kept "${2%%\[*}"): $count"
  echo "${count%%.*}"
}

# How many pixels of two screenshots of play differ, leaving out the seconds that count
# down at the top (two digits of the display font at 140,0).
field_changes() {
  local box=52x30+140+0
  echo $(($(differing_pixels "$1" "$2") - $(differing_pixels "$1[$box]" "$2[$box]")))
}

# The ink of a screenshot as a plain PGM (made once per screenshot); prints its path.
ink_of() {
  local ink
  ink="$(facts_of "$1").ink"
  if [ ! -s "$ink" ]; then
    max_channel "$ink" "$1" "$(background_of "$1")" -compose minus_src -composite
  fi
  echo "$ink"
}

# read_text SHOT FONT X Y COUNT: COUNT characters of text in font FONT from (X, Y),
# trailing blanks dropped.
read_text() {
  awk -v x="$3" -v y="$4" -v count="$5" -v charset="$TEXT_CHARSET" -v lit="$INK_LIT" \
    -v advances="$(cat "$E2E_WORK/font$2.advances")" \
    -f "$E2E_HERE/pnm.awk" -f "$E2E_HERE/read_text.awk" "$E2E_WORK/font$2.pgm" "$(ink_of "$1")" |
    sed 's/ *$//'
}

# text_pen FONT X TEXT: where the pen stands once the game has drawn TEXT from X.
text_pen() {
  local -a advance
  read -ra advance <"$E2E_WORK/font$1.advances"
  local pen=$2 text=$3 i code
  for ((i = 0; i < ${#text}; ++i)); do
    printf -v code '%d' "'${text:i:1}"
    pen=$((pen + advance[code]))
  done
  echo "$pen"
}

# area_ink SHOT LEFT TOP RIGHT BOTTOM X1 Y1 X2 Y2: how the ink of the columns LEFT ..
# RIGHT - 1 and rows TOP .. BOTTOM - 1 lies on the rectangle x X1..X2, y Y1..Y2:
# "share x y pixels" (see word_ink.awk).
area_ink() {
  awk -v left="$2" -v top="$3" -v right="$4" -v bottom="$5" -v x1="$6" -v y1="$7" -v x2="$8" -v y2="$9" \
    -v lit="$INK_LIT" -f "$E2E_HERE/pnm.awk" -f "$E2E_HERE/word_ink.awk" "$(ink_of "$1")"
}

# word_ink SHOT FONT X Y BEFORE WORD X1 Y1 X2 Y2 [TOP BOTTOM]: how the WORD, drawn in a
# line of font FONT from (X, Y) behind the text BEFORE, lies on the rectangle x X1..X2,
# y Y1..Y2 (see area_ink). Its ink is what lies where its glyphs go; TOP and BOTTOM
# narrow the rows (by default the font's cells from Y).
word_ink() {
  local left right
  left=$(text_pen "$2" "$3" "$5")
  right=$(text_pen "$2" "$left" "$6")
  area_ink "$1" "$left" "${11:-$4}" "$right" "${12:-$(($4 + FONT_CELL_HEIGHT[$2]))}" "$7" "$8" "$9" "${10}"
}

# "x y" of the player's ball, found by its aura; empty when no ball has one.
find_player_ball() {
  awk -v disc_ink=150 -f "$E2E_HERE/pnm.awk" -f "$E2E_HERE/player_ball.awk" "$(ink_of "$1")" |
    awk '$3 >= 40 { print $1, $2 }'
}

mean_brightness() { convert "$1" -format '%[fx:mean]' info:; }

# expect_text SHOT FONT X Y COUNT TEXT: the screen shows the text. A firework spark can
# hide a letter for a moment, so new screenshots are read before it counts as missing.
expect_text() {
  local shot=$1 font=$2 x=$3 y=$4 count=$5 expected=$6 text
  local again="$E2E_WORK/again.png"
  text=$(read_text "$shot" "$font" "$x" "$y" "$count")
  for _ in $(seq 15); do
    [ "$text" = "$expected" ] && return 0
    sleep 0.1
    capture "$again" || continue
    shot=$again
    text=$(read_text "$shot" "$font" "$x" "$y" "$count")
  done
  fail "$(kept "$shot") shows \"$text\" at $x,$y, not \"$expected\""
}

# The screens, each known by a text that only it draws: font, position, count, text.
screen_signature() {
  case $1 in
    title) echo "1 25 60 10 ORBELQUIST" ;;
    pause-question) echo "0 80 100 10 EXIT GAME?" ;;
    level-completed) echo "1 20 10 9 COMPLETED" ;;
    score-entry) echo "0 80 60 11 Your Score:" ;;
    game-over) echo "1 50 0 9 GAME OVER" ;;
    *) fail "no such screen: $1" ;;
  esac
}

# wait_for_screen SCREEN [NAME]: waits until the window shows the screen (its text can
# be read: a firework spark may hide a letter for a moment), then keeps that screenshot
# under NAME (the screen's name by default).
wait_for_screen() {
  local screen=$1 font x y count expected
  read -r font x y count expected <<<"$(screen_signature "$screen")"
  for _ in $(seq 75); do
    if poll_shot screen && [ "$(read_text "$SHOT" "$font" "$x" "$y" "$count")" = "$expected" ]; then
      keep_shot "${2:-$screen}" "$SHOT"
      return 0
    fi
    sleep 0.2
  done
  fail "the $screen screen did not show (\"$expected\" not read at $x,$y in $(kept "$SHOT"))"
}

# wait_for_play NAME: waits until the window shows play, one of the four play
# backgrounds under the field and no question over it, and keeps that screenshot.
wait_for_play() {
  for _ in $(seq 75); do
    if poll_shot play && [[ "$(basename "$(background_of "$SHOT")")" == HintergrundAll?.bmp ]] &&
      [ "$(read_text "$SHOT" 0 80 100 10)" != "EXIT GAME?" ]; then
      keep_shot "$1" "$SHOT"
      return 0
    fi
    sleep 0.2
  done
  fail "play did not show ($1; the last screenshot is $(kept "$SHOT"))"
}
