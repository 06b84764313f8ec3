# shellcheck shell=bash
# What a player does on the screens: click the drawn answer words, step the name letters,
# shoot the ball, and wait for the field to settle. Sourced after game_session.sh and
# screen_reading.sh.

# expect_word SHOT FONT X Y BEFORE WORD X1 Y1 X2 Y2 [TOP BOTTOM]: the answer WORD, drawn
# in a line of font FONT from (X, Y) behind the text BEFORE, lies on its click rectangle
# x X1..X2, y Y1..Y2: the middle of the word's own ink is strictly inside it, and so is
# at least 80 % of that ink (TOP and BOTTOM narrow the rows, see word_ink). WORD_X,
# WORD_Y become that middle, where a player clicks. A firework spark beside the word
# counts as its ink, so new screenshots are judged before the word counts as misplaced;
# SHOT stays as it was.
expect_word() {
  local shot=$1 again="$E2E_WORK/word.png" share pixels why
  for _ in $(seq 15); do
    read -r share WORD_X WORD_Y pixels <<<"$(word_ink "$shot" "${@:2}")"
    if [ "$pixels" -eq 0 ]; then
      why="\"$6\" is not drawn"
    elif [ "$WORD_X" -le "$7" ] || [ "$WORD_X" -ge "$9" ] || [ "$WORD_Y" -le "$8" ] || [ "$WORD_Y" -ge "${10}" ]; then
      why="the middle of \"$6\" ($WORD_X,$WORD_Y) is not on its click rectangle x $7..$9, y $8..${10}"
    elif ! awk -v share="$share" 'BEGIN { exit !(share >= 0.8) }'; then
      why="only $share of the ink of \"$6\" is on its click rectangle x $7..$9, y $8..${10}"
    else
      echo "\"$6\": $share of its ink on x $7..$9, y $8..${10}, its middle at $WORD_X,$WORD_Y"
      return 0
    fi
    echo "$why in $(basename "$shot"); judged again on a new screenshot"
    sleep 0.1
    capture "$again" && shot=$again
  done
  fail "$why in $(kept "$shot")"
}

# expect_answer SHOT ANSWER: the answer word lies on its click rectangle (expect_word).
# The answers as the screens draw them: the font, where the line starts, the text
# before the word, the word, and its click rectangle.
expect_answer() {
  local layout font x y before word x1 y1 x2 y2
  case $2 in
    pause-yes) layout="0|80|120||Yes|80|120|130|140" ;;
    pause-no) layout="0|80|120|Yes  /  |No|210|120|240|140" ;;
    continue-yes) layout="0|20|140|CONTINUE?   |Yes|200|140|240|160" ;;
    continue-no) layout="0|20|140|CONTINUE?   Yes/|No|260|140|290|160" ;;
    new-game-yes) layout="0|25|210|NEW GAME?  |Yes|200|210|245|240" ;;
    new-game-no) layout="0|25|210|NEW GAME?  Yes/|No|265|210|290|240" ;;
    ok) layout="0|150|210||OK|150|210|180|240" ;;
    *) fail "no such answer: $2" ;;
  esac
  IFS='|' read -r font x y before word x1 y1 x2 y2 <<<"$layout"
  expect_word "$1" "$font" "$x" "$y" "$before" "$word" "$x1" "$y1" "$x2" "$y2"
}

# click_answer SHOT ANSWER: a click on the middle of the drawn answer word.
click_answer() {
  expect_answer "$@"
  click_at "$WORD_X" "$WORD_Y"
}

# The name on the score entry: three letters with a blank between each two, in the
# display font at 100,170.
read_name() { read_text "$1" 1 100 170 5; }

# step_letter COLUMN up|down: one click on the upper or lower half of the letter's
# column, at the middle of the letter's ink in that half; the letter must then read one
# on (Z wraps to A) or one back (A to Z). A click that the game never saw (a stalled
# frame) is given again; a second step is a fault. The name is first read from SHOT,
# the latest screenshot of the score entry, and from new ones until two in a row read
# alike: a firework spark over a letter can make it read as another one for a moment.
# SHOT is left at the screenshot that shows the step.
step_letter() {
  local column=$1 way=$2 name="" read_again="" letter letter_now expected alphabet=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  local x1=$((90 + 60 * column)) x2=$((120 + 60 * column)) y1=170 y2=185
  [ "$way" = down ] && y1=185 y2=200
  read_again=$(read_name "$SHOT")
  for _ in $(seq 20); do
    name=$read_again
    sleep 0.1
    poll_shot letters || continue
    read_again=$(read_name "$SHOT")
    [ "$read_again" = "$name" ] && [[ "$name" =~ ^[A-Z]\ [A-Z]\ [A-Z]$ ]] && break
  done
  if [ "$read_again" != "$name" ] || [[ ! "$name" =~ ^[A-Z]\ [A-Z]\ [A-Z]$ ]]; then
    fail "the name does not read alike on two screenshots in a row: \"$name\", then \"$read_again\" in $(kept "$SHOT")"
  fi
  letter=${name:$((2 * column)):1}
  local letters_before=${name:0:$((2 * column))} letter_x
  letter_x=$(text_pen 1 100 "$letters_before")
  local before=${alphabet%%"$letter"*}
  local place=${#before}
  if [ "$way" = up ]; then
    expected=${alphabet:$(((place + 1) % 26)):1}
  else
    expected=${alphabet:$(((place + 25) % 26)):1}
  fi
  for _ in 1 2 3; do
    # The whole letter lies on its column; the click goes to its part in the half.
    expect_word "$SHOT" 1 100 170 "$letters_before" "$letter" "$x1" 170 "$x2" 200
    expect_word "$SHOT" 1 100 170 "$letters_before" "$letter" "$x1" "$y1" "$x2" "$y2" $((y1 + 1)) "$y2"
    click_at "$WORD_X" "$WORD_Y"
    for _ in $(seq 10); do
      poll_shot letters || continue
      letter_now=$(read_text "$SHOT" 1 "$letter_x" 170 1)
      if [ "$letter_now" = "$expected" ]; then
        sleep 0.1  # the game must see the button up before the next press
        return 0
      fi
      sleep 0.1
    done
    # A spark passes in a moment; a letter that still reads as another one stepped wrong.
    [ "$letter_now" = "$letter" ] || [ "$letter_now" = "?" ] ||
      fail "name letter $column stepped $way from $letter to $letter_now in $(kept "$SHOT")"
  done
  fail "name letter $column did not step $way from $letter in $(kept "$SHOT")"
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
  fail "the balls did not come to rest: $(kept "$before") and $(kept "$after") differ"
}

# play_and_exit NAME: from the title, already shown, into play and out through
# "EXIT GAME?" and "Yes"; the program must end with status 0. Screenshots are kept as
# NAME-playing and NAME-exit-question.
play_and_exit() {
  # Below every place a ball can be laid out, so the press grabs no ball.
  click_at 160 236
  wait_for_play "$1-playing"
  press_return
  wait_for_screen pause-question "$1-exit-question"
  click_answer "$SHOT" pause-yes
  expect_exit_status 0
}
