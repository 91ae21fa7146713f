#!/usr/bin/env bash
# Renders one sound recipe into WAV files: render_sound.sh RECIPE OUTPUT.wav INSTRUMENT_BANK
# The recipe language is described in docs/content/sounds.md.
set -euo pipefail -o noglob
export LC_ALL=C

recipe=$1 output=$2 bank=$3
rate=32000 # the rate at which the game opens the sound device
channels=1 peak=-4 loop='' layers=() finish=() variants=()
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "$recipe:${line_number:-0}: this sound could not be rendered" >&2' ERR
set -o errtrace

# Repeatable noise, and no chatter about the clipping that normalising takes care of.
sox() { command sox -R -V1 "$@"; }
sum() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# layer START LEVEL INPUT EFFECT...
layer() {
    local start=$1 level=$2 input=$3 file=$work/${#layers[@]}.wav
    shift 3
    sox -r $rate "$input" -c $channels -e floating-point -b 32 "$file" "$@" gain -n "$level" pad "$start"
    layers+=("$file")
}

synth() {
    local start=$1 level=$2 attack=$3 decay=$4
    shift 4
    local fall=(fade t 0 -0 "$decay") # three times over, for a cubic decay
    layer "$start" "$level" -n synth "$(sum "$attack + $decay + 0.001")" "$1" "${@:2}" \
        fade h "$attack" "${fall[@]}" "${fall[@]}" "${fall[@]}"
}

hold() {
    local start=$1 level=$2 length=$3 fade=$4
    shift 4
    layer "$start" "$level" -n synth "$length" "$@" fade q "$fade" -0 "$fade"
}

# perform START LEVEL SCORE.abc FLUIDSYNTH_OPTION...
perform() {
    local report
    report=$(abc2midi "$3" -o "$work/score.mid")
    if grep -E '^(Error|Warning)' <<<"$report" >&2; then return 1; fi
    fluidsynth -niq -r $rate -g 0.4 -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        "${@:4}" -F "$work/score.wav" "$bank" "$work/score.mid"
    layer "$1" "$2" "$work/score.wav" channels $channels
}

notes() {
    local start=$1 level=$2 tempo=$4 instrument="program $3"
    if [[ $3 == drums ]]; then instrument='channel 10'; fi
    shift 4
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=%s\nK:C\n%%%%MIDI %s\n%%%%MIDI beat 110 110 110 1\n%%%%MIDI chordattack 0\n%s\n' \
        "$tempo" "$instrument" "$* z8" >"$work/notes.abc"
    perform "$start" "$level" "$work/notes.abc" -R 0 -C 0
}

line_number=0
while read -r -u 3 -a words; do
    line_number=$((line_number + 1))
    arguments=("${words[@]:1}")
    case ${words[0]:-#} in
        \#*) ;;
        synth | hold | notes) "${words[@]}" ;;
        score) channels=2 && perform 0 -6 "${recipe%.sound}.abc" -C 0 ;;
        finish) finish+=("${arguments[@]}") ;;
        variants) variants=("${arguments[@]}") ;;
        loop) loop=${words[1]} ;;
        *) echo "$recipe:$line_number: unknown line '${words[0]}'" >&2 && exit 1 ;;
    esac
done 3<"$recipe"

mix=()
if ((${#layers[@]} > 1)); then mix=(-m); fi
sox "${mix[@]}" "${layers[@]}" "$work/mix.wav" gain -n -12 highpass 35 "${finish[@]}"

if [[ -n $loop ]]; then
    # What rings on past the end is laid over the beginning, so the seam can't be heard.
    sox "$work/mix.wav" "$work/body.wav" trim 0 "$loop"
    sox "$work/mix.wav" "$work/tail.wav" trim "$loop"
    sox -m "$work/body.wav" "$work/tail.wav" -b 16 "$output" gain -n "$peak"
    exit
fi

trim=(gain -n "$peak" reverse silence 1 1s -52d fade h 0.02 reverse)
take=2
for cents in "${variants[@]}"; do
    sox "$work/mix.wav" -b 16 "${output%.wav}_$take.wav" speed "${cents}c" rate $rate "${trim[@]}"
    take=$((take + 1))
done
sox "$work/mix.wav" -b 16 "$output" "${trim[@]}"
