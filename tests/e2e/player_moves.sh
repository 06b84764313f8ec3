# shellcheck shell=bash
# What a player does on the screens: click the drawn answer words, step the name letters,
# shoot the ball, and wait for the field to settle. Sourced after game_session.sh and
# screen_reading.sh.

# expect_word SHOT WORD X1 Y1 X2 Y2: the word must be drawn on its click rectangle (the
# rectangle's inside is partly lit); WORD_X, WORD_Y become the middle of what is drawn
# there, where a player clicks.
expect_word() {
  local share
  read -r share WORD_X WORD_Y <<<"$(word_in_rect "$1" "$3" "$4" "$5" "$6")"
  awk -v share="$share" 'BEGIN { exit !(share >= 0.08) }' ||
    fail "\"$2\" is not drawn on its click rectangle x $3..$5, y $4..$6 (lit share $share) in $(basename "$1")"
}

click_word() {
  expect_word "$@"
  click_at "$WORD_X" "$WORD_Y"
}

# read_name_letter SHOT COLUMN: the name letter in column 0, 1 or 2. The name is drawn
# in the display font at 100,170 with a blank between each two letters.
read_name_letter() { read_text "$1" 1 $((100 + 52 * $2)) 170 1; }

# step_letter COLUMN up|down: one click on the upper or lower half of the letter's
# column; the letter must then read one on (Z wraps to A) or one back (A to Z). A click
# that the game never saw (a stalled frame) is given again; a second step is a fault.
# The letter is first read from SHOT, the latest screenshot of the score entry, and SHOT
# is left at the one that shows the step.
step_letter() {
  local column=$1 way=$2 letter="" letter_now expected alphabet=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  local x1=$((90 + 60 * column)) x2=$((120 + 60 * column)) y1=170 y2=185
  [ "$way" = down ] && y1=185 y2=200
  letter=$(read_name_letter "$SHOT" "$column")
  for _ in $(seq 10); do
    [[ "$letter" =~ ^[A-Z]$ ]] && break
    poll_shot letters && letter=$(read_name_letter "$SHOT" "$column")
  done
  [[ "$letter" =~ ^[A-Z]$ ]] || fail "name letter $column reads \"$letter\""
  local before=${alphabet%%"$letter"*}
  local place=${#before}
  if [ "$way" = up ]; then
    expected=${alphabet:$(((place + 1) % 26)):1}
  else
    expected=${alphabet:$(((place + 25) % 26)):1}
  fi
  for _ in 1 2 3; do
    click_word "$SHOT" "letter $letter ($way)" "$x1" "$y1" "$x2" "$y2"
    for _ in $(seq 10); do
      poll_shot letters || continue
      letter_now=$(read_name_letter "$SHOT" "$column")
      if [ "$letter_now" = "$expected" ]; then
        sleep 0.1  # the game must see the button up before the next press
        return 0
      fi
      [ "$letter_now" = "$letter" ] || [ "$letter_now" = "?" ] ||
        fail "name letter $column stepped $way from $letter to $letter_now"
      sleep 0.1
    done
  done
  fail "name letter $column did not step $way from $letter"
}

# shoot_from SHOT X Y: grabs the player's ball standing at X, Y and drags a short way
# (|dx| + |dy| = 24, a run of some 30 to 45 pixels) into the freest lane the screenshot
# shows before letting go.
shoot_from() {
  local way
  way=$(awk -v x="$2" -v y="$3" -v drag=24 -v reach=60 \
    -f "$E2E_HERE/pnm.awk" -f "$E2E_HERE/clear_path.awk" "$(ink_of "$1")") ||
    fail "no free lane for a shot from $2,$3"
  read -r dx dy <<<"$way"
  drag "$2" "$3" $(($2 + dx)) $(($3 + dy))
}

# The field at rest: two screenshots a few frames apart show the same picture, but for
# the seconds at the top, which go on counting down.
wait_for_rest() {
  local before="$E2E_WORK/rest-before.png" after="$E2E_WORK/rest-after.png"
  for _ in $(seq 100); do
    capture "$before" || continue
    sleep 0.15
    capture "$after" || continue
    if [ "$(field_changes "$before" "$after")" -lt 20 ]; then
      SHOT=$after
      return 0
    fi
  done
  fail "the balls did not come to rest"
}
