#!/usr/bin/env bash
# Makes the game's sound clips (sixteen effects, the theme song and the crowd loop) under
# content/audio/ from nothing but sox's synthesiser, so that anyone can remake or change them.
# The clips are committed; nothing in the build or in CI runs this script.
#
#   scripts/make-sounds.sh            remake every clip
#   scripts/make-sounds.sh --check    print each clip's peak, RMS and length (sox stat)
#
# Every clip is mono Ogg Vorbis at 22 050 Hz with soft attacks and releases, peaks below full
# scale, and no square waves. Noise is seeded (sox -R), so a remake gives the same sound.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/content/audio"
rate=22050

if ! command -v sox >/dev/null 2>&1; then
	echo "make-sounds: installing sox" >&2
	apt-get install -y sox libsox-fmt-all >/dev/null
fi

if [[ "${1:-}" == "--check" ]]; then
	for clip in "$out"/*.ogg; do
		stats="$(sox "$clip" -n stat 2>&1)"
		peak="$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")"
		rms="$(awk '/RMS     amplitude/ {print $3}' <<<"$stats")"
		length="$(awk '/Length \(seconds\)/ {print $3}' <<<"$stats")"
		printf '%-20s peak %-9s rms %-9s %6.2f s %6d bytes\n' "$(basename "$clip")" "$peak" "$rms" "$length" \
			"$(stat -c %s "$clip")"
	done
	exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# sox with the common options: repeatable noise, no clipping warnings hidden.
s() { sox -R -V1 "$@"; }
# A silent-start generator: s_gen FILE SYNTH-ARGS... -- EFFECTS...
gen() {
	local file="$1"
	shift
	s -n -r "$rate" -c 1 -b 16 "$work/$file" "$@"
}
# The frequency of a note given as semitones from A4 (440 Hz).
freq() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ (n / 12) }'; }
# Writes the final clip: normalised to a peak of $2 dB below full scale.
finish() {
	local source="$1" name="$2" level="$3"
	s "$work/$source" -C 3 "$out/$name.ogg" gain -n "$level"
}

# --- Effects -----------------------------------------------------------------------------

# A soft wooden tap.
gen press.wav synth 0.09 pluck 740 fade q 0.002 0.09 0.07 lowpass 3000
finish press.wav buttonPress -6

# Three falling tones: something went badly wrong.
for i in 0 1 2; do
	f="$(freq $((-5 - i * 2)))"
	gen "dis$i.wav" synth 0.38 sine "$f" synth 0.38 sine fmod 6 tremolo 5 20 fade q 0.02 0.38 0.15
done
gen dis3.wav synth 0.9 sine "$(freq -11)":"$(freq -16)" tremolo 5 25 fade q 0.02 0.9 0.6
s "$work/dis0.wav" "$work/dis1.wav" "$work/dis2.wav" "$work/dis3.wav" "$work/disaster.wav" lowpass 2500
finish disaster.wav disaster -4

# Air moving past: band-limited noise that rises and falls.
gen swoosh.wav synth 0.45 pinknoise sinc 400-3500 fade h 0.2 0.45 0.22
finish swoosh.wav swoosh -6

# The snap of a card turned over.
gen flipa.wav synth 0.05 whitenoise highpass 1800 lowpass 7000 fade q 0.001 0.05 0.04
gen flipb.wav synth 0.05 sine 900 fade q 0.001 0.05 0.045
s -m "$work/flipa.wav" "$work/flipb.wav" "$work/cardFlip.wav"
finish cardFlip.wav cardFlip -8

# A card landing on the felt: a low thump under a brush of noise.
gen dropa.wav synth 0.14 sine 150:90 fade q 0.002 0.14 0.12
gen dropb.wav synth 0.1 brownnoise lowpass 1800 fade q 0.001 0.1 0.09
s -m "$work/dropa.wav" "$work/dropb.wav" "$work/cardDrop.wav" pad 0 0.02
finish cardDrop.wav cardDrop -5

# A riffle: a rapid patter of card edges.
gen shuffle.wav synth 0.8 pinknoise highpass 1500 lowpass 8000 tremolo 24 95 fade q 0.05 0.8 0.3
finish shuffle.wav cardsShuffle -8

# The referee's whistle, trilled, short and not too shrill.
gen whistle.wav synth 0.55 sine 2350 synth 0.55 sine amod 38 60 lowpass 4000 fade q 0.02 0.55 0.12
finish whistle.wav whistle -9

# The crowd cheering: a swell of bright noise with a hint of voices.
gen cheera.wav synth 2.6 pinknoise sinc 300-3200 tremolo 7 25 fade q 0.35 2.6 1.4
gen cheerb.wav synth 2.6 brownnoise sinc 150-900 fade q 0.3 2.6 1.6
s -m -v 0.8 "$work/cheera.wav" -v 0.6 "$work/cheerb.wav" "$work/crowdCheer.wav" reverb 30
finish crowdCheer.wav crowdCheer -6

# The crowd booing: low, hollow and falling.
gen booa.wav synth 2.6 brownnoise sinc 90-600 tremolo 3 30 fade q 0.4 2.6 1.2
gen boob.wav synth 2.6 sine 170:140 synth 2.6 sine fmod 4 tremolo 2.5 40 fade q 0.5 2.6 1.3 lowpass 500
s -m -v 0.9 "$work/booa.wav" -v 0.4 "$work/boob.wav" "$work/crowdBoo.wav" reverb 30
finish crowdBoo.wav crowdBoo -6

# One step of the scoreboard's counter: a short, round blip.
gen counter.wav synth 0.06 sine 1320 fade q 0.002 0.06 0.05
finish counter.wav counter -9

# The two-minute horn: a soft major chord of triangle waves.
gen horna.wav synth 1.1 triangle "$(freq -12)" fade q 0.06 1.1 0.35
gen hornb.wav synth 1.1 triangle "$(freq -8)" fade q 0.06 1.1 0.35
gen hornc.wav synth 1.1 triangle "$(freq -5)" fade q 0.06 1.1 0.35
s -m "$work/horna.wav" "$work/hornb.wav" "$work/hornc.wav" "$work/horn.wav" lowpass 1800 reverb 20
finish horn.wav horn -5

# A panel whooshing in (rising) and out (the same, reversed).
gen wooshin.wav synth 0.3 pinknoise sinc 700-4500 fade t 0.24 0.3 0.05
finish wooshin.wav quickWooshIn -8
s "$work/wooshin.wav" "$work/wooshout.wav" reverse
finish wooshout.wav quickWooshOut -8

# A shimmer: four high notes ringing one after another.
notes=(7 11 14 19)
for i in 0 1 2 3; do
	gen "shim$i.wav" synth 0.7 sine "$(freq "${notes[$i]}")" fade l 0.005 0.7 0.65 pad "$(awk -v i=$i 'BEGIN { print i * 0.07 }')" 0
done
s -m "$work/shim0.wav" "$work/shim1.wav" "$work/shim2.wav" "$work/shim3.wav" "$work/shimmer.wav" reverb 40
finish shimmer.wav shimmer -9

# A coin spun in the air: a metallic ping with an unsteady ring.
gen coina.wav synth 0.45 sine 2100 fade l 0.002 0.45 0.43 tremolo 14 40
gen coinb.wav synth 0.45 sine 3310 fade l 0.002 0.45 0.44
s -m "$work/coina.wav" -v 0.5 "$work/coinb.wav" "$work/coinFlip.wav"
finish coinFlip.wav coinFlip -9

# A small bell: a struck tone with its inharmonic partial, dying away.
gen bella.wav synth 1.3 sine 880 fade l 0.003 1.3 1.28
gen bellb.wav synth 1.3 sine 2429 fade l 0.003 0.6 0.58 pad 0 0.7
gen bellc.wav synth 1.3 sine 1760 fade l 0.003 0.9 0.88 pad 0 0.4
s -m "$work/bella.wav" -v 0.4 "$work/bellb.wav" -v 0.5 "$work/bellc.wav" "$work/bell.wav" reverb 25
finish bell.wav bell -8

# --- The theme song ----------------------------------------------------------------------
# A bright march in C: a plucked melody over a bass line, 132 beats a minute, 8 bars.
beat="$(awk 'BEGIN { printf "%.4f", 60 / 132 }')"
# Each note: semitones from A4 and length in beats ("r" rests).
melody=(-9:1 -5:1 -2:1 -5:1 -4:1 0:1 -2:2 -5:1 -2:1 3:1 2:1 0:1 -4:1 -2:2
	-9:1 -5:1 -2:1 0:1 -2:1 -5:1 -7:2 -4:1 -5:1 -7:1 -10:1 -9:4)
bass=(-33:2 -38:2 -40:2 -33:2 -33:2 -29:2 -40:2 -38:2 -33:2 -40:2 -33:2 -38:2 -40:2 -38:2 -33:4)
line() {
	local name="$1" voice="$2" gain="$3"
	shift 3
	local parts=() i=0
	for note in "$@"; do
		local n="${note%%:*}" beats="${note##*:}"
		local len
		len="$(awk -v b="$beats" -v t="$beat" 'BEGIN { printf "%.4f", b * t }')"
		gen "$name$i.wav" synth "$len" "$voice" "$(freq "$n")" fade q 0.005 "$len" "$(awk -v l="$len" 'BEGIN { printf "%.4f", l * 0.3 }')" vol "$gain"
		parts+=("$work/$name$i.wav")
		i=$((i + 1))
	done
	s "${parts[@]}" "$work/$name.wav"
}
line mel pluck 0.7 "${melody[@]}"
line bas triangle 0.45 "${bass[@]}"
# The melody doubled an octave below, softly, for body.
s "$work/mel.wav" "$work/melLow.wav" pitch -1200 vol 0.25
s -m "$work/mel.wav" "$work/bas.wav" "$work/melLow.wav" "$work/themeDry.wav" pad 0 1.5 lowpass 5000 reverb 35 50 60
# The fade is a step of its own: in one chain with the pad, sox measures the wrong length.
s "$work/themeDry.wav" "$work/theme.wav" fade q 0.01 -0 1.2
finish theme.wav themeSong -3

# --- The crowd loop ----------------------------------------------------------------------
# Eight seconds of a stadium's murmur with a gentle swell (two slow breaths), made a second
# longer and trimmed so that the filters' start-up is cut away; the swell's period divides the
# length, so the loop's seam does not jump.
gen crowda.wav synth 9 brownnoise sinc 120-1400 tremolo 0.25 35
gen crowdb.wav synth 9 pinknoise sinc 500-2600 tremolo 0.25 45 vol 0.35
s -m "$work/crowda.wav" "$work/crowdb.wav" "$work/crowd.wav" reverb 50 trim 1 8
finish crowd.wav crowdLoop -10

echo "make-sounds: wrote $(ls "$out"/*.ogg | wc -l) clips to ${out#"$root"/}"
