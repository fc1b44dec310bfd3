# Sourced by the desktop player's tests (PLAYER ASSET_DIR): sets $player and $assets, skips the
# test (77) where Xvfb is not installed, makes the temporary folder $out (removed at exit) and
# defines in_xvfb. A test sourced with QV_WHOLE_TEST_IN_XVFB=1 starts again, whole, inside one
# xvfb-run.
player=$1
assets=$2
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (apt-get install xvfb)"; exit 77; }
xvfb=(xvfb-run -a -s "-screen 0 1024x768x24")
if [[ ${QV_WHOLE_TEST_IN_XVFB:-} == 1 && -z ${QV_INSIDE_XVFB:-} ]]; then
  QV_INSIDE_XVFB=1 SDL_AUDIODRIVER=dummy exec "${xvfb[@]}" "$0" "$@"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# in_xvfb COMMAND...: runs it on a virtual display of its own, silent unless SDL_AUDIODRIVER is set.
in_xvfb() { SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "${xvfb[@]}" "$@"; }
