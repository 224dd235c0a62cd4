#!/bin/sh
# Makes the engine's test and demo sounds from nothing but sox. Run from this folder; the output is
# committed, so only rerun after changing a recipe. -R makes the noise the same on every run.
set -eu
RATE=22050
FORMAT="-r $RATE -c 1 -b 16"
PEAK=-3  # dB below full scale, the same for each, so that they sit level with one another

# click: a short bright tick, for buttons
sox -R -n $FORMAT click.wav synth 0.035 sine 1800 fade q 0.002 0.035 0.03 norm $PEAK

# thud: a low knock that drops in pitch, with a breath of noise, for impacts
sox -R -n $FORMAT thud.wav synth 0.25 sine 140:45 synth 0.25 brownnoise mix \
  fade q 0.003 0.25 0.22 lowpass 900 norm $PEAK

# chime: two soft partials that ring out, for rewards and unlocks
sox -R -n $FORMAT chime.wav synth 0.6 sine 880 sine 1320 remix 1,2 \
  fade h 0.005 0.6 0.55 norm $PEAK
