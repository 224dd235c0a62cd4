#!/bin/sh
# Makes the engine's test and demo sounds from nothing but sox. Run from this folder; the output is
# committed, so only rerun after changing a recipe. -R makes the noise, and the dither of the levelling,
# the same on every run.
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

# ---- the game's sounds, one per SoundID. Each family has its own make-up, so that a blast never sounds
# like a knock: blasts are low noise with a falling thump and a long tail; hits are short, with a ring for
# metal; breaks are rough bursts that crumble; the laser is a falling tone. Each recipe starts at a low
# volume so that nothing clips on the way; level then brings every one to the same loudness (RMS), as far
# as its peak allows.
TARGET_RMS=-13  # dB
CEILING=-0.5    # dB, the highest peak allowed
QUIET="vol 0.3"

level() {
  stats=$(sox "$1" -n stats 2>&1)
  rms=$(echo "$stats" | awk '/RMS lev dB/ {print $4}')
  peak=$(echo "$stats" | awk '/Pk lev dB/ {print $4}')
  gain=$(awk -v r="$rms" -v p="$peak" -v t=$TARGET_RMS -v c=$CEILING 'BEGIN { g = t - r; if (p + g > c) g = c - p; print g }')
  sox -R "$1" "level-$1" gain "$gain" && mv "level-$1" "$1"
}

# sound: name, then the rest of a sox recipe from nothing (sources, $QUIET, effects); writes name.wav and
# brings it to the common loudness
sound() {
  name=$1
  shift
  sox -R -n $FORMAT "$name.wav" "$@"
  level "$name.wav"
}

# blast: name, length s, noise lowpass Hz, thump sweep Hz, start of the fade-out s
blast() {
  sound "$1" synth "$2" brownnoise synth "$2" sine mix "$4" $QUIET lowpass "$3" fade q 0.004 "$2" "$5" overdrive 6
}
blast BombExplosion 1.2 700 80:28 1.0
blast GrenadeExplosion 0.9 1300 110:40 0.75
blast LandmineExplosion 1.0 480 65:24 0.85
blast TimeBombExplosion 1.1 900 95:30 0.95
blast TomahawkExplosion 1.5 380 55:20 1.3
blast bulletNavalExplosion 0.7 1600 130:45 0.6

# firework: a pop, then a crackle that sparkles out (noise gated by slow random noise, so the bursts
# come at no regular pace)
sound FireworkExplosion synth 0.9 whitenoise synth 0.9 brownnoise amod $QUIET \
  highpass 1200 overdrive 12 fade q 0.002 0.9 0.6

# hits: steel rings, a wall knocks dully, the power hammer lands heavy and rings low
sound SteelHit synth 0.45 sine 620 sine 1480 sine 2350 remix 1,2,3 $QUIET \
  fade q 0.001 0.45 0.42
sound WallHit synth 0.22 brownnoise synth 0.22 sine mix 120:55 $QUIET \
  lowpass 500 fade q 0.002 0.22 0.19
sound PowerHammerHit synth 0.55 sine 85:38 synth 0.55 pinknoise mix \
  synth 0.55 sine mix 310 $QUIET lowpass 2500 fade q 0.002 0.55 0.5

# breaks: masonry crumbles in low bursts, wood cracks sharp and splinters
sound WallBreak synth 0.8 brownnoise synth 0.8 pinknoise amod $QUIET \
  lowpass 1800 overdrive 8 fade q 0.003 0.8 0.55
sound WoodBreak synth 0.5 pinknoise synth 0.5 whitenoise amod $QUIET \
  bandpass 1400 900 overdrive 12 fade q 0.001 0.5 0.4

# laser: a bright tone that falls fast
sound LaserShot synth 0.28 square 1900:320 synth 0.28 sine mix 950:160 $QUIET \
  lowpass 4000 fade q 0.002 0.28 0.22

# tools: a rope or rod made draws tight with a short rising creak; one that gives way snaps, a crack of
# noise with a twang that falls away
sound ToolConnect synth 0.18 pinknoise synth 0.18 sine mix 260:540 $QUIET \
  bandpass 800 600 fade q 0.003 0.18 0.12
sound ToolSnap synth 0.32 whitenoise synth 0.32 sine mix 1100:170 $QUIET \
  highpass 500 overdrive 10 fade q 0.001 0.32 0.28

# dropPop: the soft pop of an item set down by a tap: a short rounded tone that drops, over a breath of
# noise, kept low so that dropping many in a row never tires the ear
sound dropPop synth 0.14 sine 420:180 synth 0.14 pinknoise mix $QUIET \
  lowpass 1800 fade q 0.004 0.14 0.11

# bodyHit: a soft, fleshy smack for a human taken hard: a dull low knock over a short slap of noise
sound bodyHit synth 0.16 brownnoise synth 0.16 sine mix 190:80 $QUIET \
  lowpass 1400 fade q 0.001 0.16 0.12

# bodyDeath: a cartoon groan that sinks and wobbles out, for a human that dies
sound bodyDeath synth 0.6 sawtooth 240:95 synth 0.6 sine amod 7 $QUIET \
  lowpass 900 fade q 0.02 0.6 0.35

# syringeInject: a needle going in and the plunger pushed home: a tiny high tick, then a short hiss
sound syringeInject synth 0.25 whitenoise synth 0.25 square mix 2400 $QUIET \
  highpass 2500 fade q 0.002 0.25 0.12

# bugBite: the alien bug's snap: a dry click of a chitin jaw, pitched up and trembling
sound bugBite synth 0.12 square 1900:700 $QUIET \
  bandpass 1500 900 tremolo 60 90 fade q 0.001 0.12 0.04

# zombieBite: a wet chomp under a low growl that rises a little
sound zombieBite synth 0.32 sawtooth 95:120 synth 0.32 brownnoise mix $QUIET \
  lowpass 700 tremolo 18 60 fade q 0.01 0.32 0.14

# clothesOn: cloth pulled on: a soft brush of noise and a low snap as it settles
sound clothesOn synth 0.2 pinknoise synth 0.2 sine mix 300:150 $QUIET \
  bandpass 1200 1400 fade q 0.03 0.2 0.1

# fireIgnite: a body catching fire: a breathy whoomp that swells and crackles off
sound fireIgnite synth 0.45 brownnoise synth 0.45 whitenoise mix $QUIET \
  lowpass 1600 tremolo 22 40 fade q 0.08 0.45 0.3

# frostCrackle: ice spreading over a limb: a glassy shimmer of high ticks
sound frostCrackle synth 0.35 whitenoise $QUIET \
  highpass 3500 tremolo 31 80 fade q 0.01 0.35 0.2

# ---- bombs and powers: the falling whistle, the fuses and the timer, smoke, sparks of electricity, the
# powers' own bangs, thunder, the pull's hum and the big rumbles. Loops (fuse, smoke, hum, fire) are even
# noise or steady tones, so that they repeat without a seam.
# bombFalling: a bomb's whistle as it drops, a pure tone sliding down
sound bombFalling synth 2.2 sine 2100:650 synth 2.2 sine amod 6 $QUIET \
  fade q 0.2 2.2 0.3

# timeBombTick: one tick of the clock, a hard dry click
sound timeBombTick synth 0.04 square 3200 synth 0.04 whitenoise mix $QUIET \
  highpass 1500 fade q 0.001 0.04 0.03

# fuseHiss: a rag or fuse burning, a thin fizzing hiss
sound fuseHiss synth 1 whitenoise $QUIET highpass 3000 tremolo 37 35

# smokeHiss: a smoke grenade pouring out, a broad soft rush
sound smokeHiss synth 1 pinknoise $QUIET bandpass 1800 2500

# electricZap: a shock, a buzzing crackle of a low square and noise
sound electricZap synth 0.5 square 70 synth 0.5 whitenoise mix $QUIET \
  highpass 400 tremolo 45 95 overdrive 8 fade q 0.002 0.5 0.3

# thunder: the lightning's crack, then a rumble that rolls away
sound thunder synth 1.6 brownnoise synth 1.6 whitenoise mix $QUIET \
  lowpass 1200 tremolo 7 60 fade q 0.003 1.6 1.3 overdrive 5

# powerBlast: the blast power, a quick bright bang with little tail
blast powerBlast 0.7 1800 140:50 0.5

# nuclearRumble: under the nuclear bang, a deep roar that takes seconds to die away
sound nuclearRumble synth 3.5 brownnoise synth 3.5 sine mix 45:22 $QUIET \
  lowpass 260 fade q 0.05 3.5 2.8 overdrive 4

# petrolWhoosh: a can of petrol going up, a rush of fire that swells and falls
sound petrolWhoosh synth 1 brownnoise synth 1 pinknoise mix $QUIET \
  lowpass 1400 tremolo 16 30 fade q 0.05 1 0.7

# pullHum: the pull power, a low hum that wavers
sound pullHum synth 1 sine 110 synth 1 sine mix 165 $QUIET tremolo 4 40

# fireRoar: the fire power's jet, a steady rough roar
sound fireRoar synth 1 brownnoise synth 1 whitenoise mix $QUIET lowpass 2000 tremolo 19 25

# ---- guns. Every family has its own make-up: powder guns are a crack of bright noise over a short
# thump, longer and lower as the round gets heavier (the sniper's rolls away); the energy guns are tones
# (plasma zaps down, the shrink ray falls, the growth ray rises, the sine blaster wobbles); the rocket is
# a rushing whoosh; the rubber gun boings; the acid sprayer hisses; the candy launcher pops.
# crack: name, length s, noise highpass Hz, thump sweep Hz, start of the fade-out s
crack() {
  sound "$1" synth "$2" whitenoise synth "$2" sine mix "$4" $QUIET highpass "$3" fade q 0.001 "$2" "$5" overdrive 8
}
crack gunPistol 0.16 900 320:90 0.1
crack gunRifle 0.2 600 240:70 0.13
crack gunCarbine 0.17 1100 300:90 0.1
crack gunMinigun 0.07 700 260:120 0.04
crack gunMachine 0.19 500 200:60 0.12
# the sniper: a hard crack that rolls away low
sound gunSniper synth 0.7 whitenoise synth 0.7 brownnoise mix synth 0.7 sine mix 180:40 $QUIET \
  lowpass 3000 fade q 0.001 0.7 0.62 overdrive 10
# plasma: a buzzing zap that drops fast
sound gunPlasma synth 0.2 square 1400:300 synth 0.2 sine mix 900:200 $QUIET \
  lowpass 4000 fade q 0.002 0.2 0.12
# rays: a tone that falls (shrink) or rises (grow) under a shimmer
sound gunShrink synth 0.3 sine 1600:500 tremolo 40 50 $QUIET fade q 0.005 0.3 0.15
sound gunGrow synth 0.3 sine 400:1300 tremolo 40 50 $QUIET fade q 0.005 0.3 0.15
# sine: a wobbling whistle
sound gunSine synth 0.25 sine 700 synth 0.25 sine fmod 12 $QUIET fade q 0.005 0.25 0.12
# rocket: the rush of a motor lighting and leaving
sound gunRocket synth 0.8 pinknoise synth 0.8 sine mix 90:40 $QUIET \
  bandpass 900 1500 fade q 0.02 0.8 0.5 overdrive 4
# rubber: a springy boing
sound gunRubber synth 0.22 sine 300:520 tremolo 25 70 $QUIET fade q 0.002 0.22 0.12
# acid: a short wet hiss
sound gunAcid synth 0.14 whitenoise $QUIET bandpass 2500 1800 tremolo 35 60 fade q 0.01 0.14 0.08
# candy: a hollow toy pop
sound gunCandy synth 0.12 sine 600:180 synth 0.12 pinknoise mix $QUIET lowpass 2200 fade q 0.001 0.12 0.07



# ---- machines and hazards. The belt hums low and even (it loops while the belt runs); the gate sends with
# a rising shimmer; the lift whirrs up through a hydraulic hiss; the jet roars in filtered noise (it loops);
# the spring table boings in a wobbling tone; the tesla coil zaps in a crackle of bright noise; the trap
# snaps with a hard metal clack.
sound beltHum synth 1.0 sawtooth 62 synth 1.0 sine mix 124 $QUIET \
  lowpass 500 tremolo 8 25
sound teleport synth 0.5 sine 300:1800 synth 0.5 sine amod 30 synth 0.5 pinknoise mix $QUIET \
  bandpass 1500 1800 fade q 0.02 0.5 0.3
sound hydraulic synth 0.9 sawtooth 90:140 synth 0.9 pinknoise mix $QUIET \
  lowpass 1200 tremolo 14 30 fade q 0.05 0.9 0.3
sound jetRoar synth 1.0 brownnoise synth 1.0 whitenoise mix $QUIET \
  lowpass 2200 highpass 120 tremolo 40 15
sound springBoing synth 0.45 sine 180:420 synth 0.45 sine amod 14 $QUIET \
  fade q 0.002 0.45 0.35
sound teslaZap synth 0.2 whitenoise synth 0.2 square amod 90 $QUIET \
  highpass 900 overdrive 14 fade q 0.001 0.2 0.15
sound trapSnap synth 0.18 sine 1300 sine 2900 remix 1,2 synth 0.18 whitenoise mix $QUIET \
  highpass 400 overdrive 8 fade q 0.0005 0.18 0.16

# ---- melee weapons. Blades: a thin metal scrape over a soft wet thud; blunt weapons knock low and dry;
# the motors of the saws and the hum of the energy blade are loops that repeat without a seam.
# bladeStab: a blade going in: a quick high scrape that falls, over a short fleshy knock
sound bladeStab synth 0.18 whitenoise synth 0.18 sine mix 170:90 $QUIET \
  bandpass 3200 2000 fade q 0.001 0.18 0.12

# axeChop: an axe biting in: a hard woody crack with a dull ring under it
sound axeChop synth 0.26 pinknoise synth 0.26 sine mix 240:120 $QUIET \
  lowpass 2600 overdrive 6 fade q 0.001 0.26 0.2

# batHit: a wooden bat on a body: a hollow "tok" with little tail
sound batHit synth 0.16 sine 520:300 synth 0.16 brownnoise mix $QUIET \
  bandpass 700 500 fade q 0.001 0.16 0.12

# axeThrow: a throwing axe leaving the hand: a whoosh that rises and falls as it turns
sound axeThrow synth 0.35 pinknoise $QUIET bandpass 900 700 tremolo 14 70 \
  fade q 0.05 0.35 0.2

# saberOn: the energy blade springs out: a rising buzz; saberHum: its steady hum, a loop
sound saberOn synth 0.3 sawtooth 60:140 synth 0.3 sine mix 180:420 $QUIET \
  lowpass 1800 fade q 0.01 0.3 0.1
sound saberHum synth 1 sawtooth 90 synth 1 sine mix 135 $QUIET \
  lowpass 900 tremolo 5 20

# staffSpin: a staff whirling: a wide whoosh that pulses with each turn, a loop
sound staffSpin synth 1 pinknoise $QUIET bandpass 500 400 tremolo 6 85

# chainsawRun: a two-stroke motor and its chain, a loop; spikeSawRun: a lighter, higher whirr
sound chainsawRun synth 1 sawtooth 62 synth 1 pinknoise mix $QUIET \
  lowpass 2200 tremolo 31 45 overdrive 8
sound spikeSawRun synth 1 square 140 synth 1 whitenoise mix $QUIET \
  bandpass 2600 1800 tremolo 47 35
# ---- vehicles: engines loop while a vehicle drives (so they start and end at the same level, with no
# fade), horns sound once when it is switched on
# carEngine: a low four-beat rumble: a sawtooth throbbing at the firing rate under brown noise
sound carEngine synth 1.0 sawtooth 58 synth 1.0 brownnoise mix $QUIET \
  lowpass 520 tremolo 24 70 overdrive 4

# bikeEngine: a motorbike's buzz: higher, rougher, firing faster
sound bikeEngine synth 1.0 sawtooth 96 synth 1.0 pinknoise mix $QUIET \
  lowpass 1100 tremolo 38 75 overdrive 8

# carHorn: two square tones a third apart, a short honk
sound carHorn synth 0.4 square 392 square 494 remix 1,2 $QUIET \
  lowpass 2600 fade q 0.01 0.4 0.06

# busHorn: the bus's deeper, longer two-tone blast
sound busHorn synth 0.7 square 196 square 247 remix 1,2 $QUIET \
  lowpass 1600 fade q 0.02 0.7 0.12

# excavatorEngine: a diesel's slow heavy chug, lower and rougher than the car's
sound excavatorEngine synth 1.0 sawtooth 42 synth 1.0 brownnoise mix $QUIET \
  lowpass 380 tremolo 14 80 overdrive 6

# excavatorDig: the bucket biting: a grinding scrape over a dull knock
sound excavatorDig synth 0.45 brownnoise synth 0.45 sine mix 70:40 synth 0.45 whitenoise mix $QUIET \
  bandpass 900 1200 fade q 0.005 0.45 0.25 overdrive 5

# vehicleWreck: a machine giving out: a crunch of metal and a hiss dying away
sound vehicleWreck synth 1.2 brownnoise synth 1.2 whitenoise mix synth 1.2 sine mix 90:30 $QUIET \
  lowpass 1800 fade q 0.003 1.2 1.0 overdrive 8

# hwachaVolley: a rack of fire arrows going off: a crackling hiss of many small rockets
sound hwachaVolley synth 1.0 whitenoise synth 1.0 pinknoise amod 0.5 35 $QUIET \
  highpass 700 fade q 0.01 1.0 0.6

# trebuchetThrow: the arm's creak and swing: a wooden groan, then a swish
sound trebuchetThrow synth 0.7 sawtooth 110:70 synth 0.7 pinknoise mix $QUIET \
  bandpass 600 800 tremolo 9 60 fade q 0.02 0.7 0.35

# mechStep: a walking machine's footfall: a servo's short whine and a metal clank
sound mechStep synth 0.3 sawtooth 320:180 synth 0.3 sine mix 95:50 synth 0.3 pinknoise mix $QUIET \
  lowpass 2400 fade q 0.004 0.3 0.2 overdrive 4

# teslaMechGun: the tesla mech's arm cannons: a heavy crack with an electric buzz that drops away
sound teslaMechGun synth 0.28 whitenoise synth 0.28 square mix 1100:240 synth 0.28 sine mix 200:60 $QUIET \
  highpass 300 fade q 0.001 0.28 0.18 overdrive 8

# helicopterRotor: the blades' beat: noise chopped at the rotor's rate over a turbine's whine (it loops
# while the helicopter flies)
sound helicopterRotor synth 1.0 brownnoise synth 1.0 sawtooth mix 180 $QUIET \
  lowpass 900 tremolo 12 95

# helicopterRocket: a rocket leaving its pod: a rising hiss with a thump at the start
sound helicopterRocket synth 0.6 whitenoise synth 0.6 sine mix 80:40 $QUIET \
  bandpass 1800 2400 fade q 0.002 0.6 0.4 overdrive 5

# saucerHum: the saucer's eerie drone: two close tones beating, wobbling up and down (it loops)
sound saucerHum synth 1.0 sine 330 synth 1.0 sine mix 336 synth 1.0 sine mix 660 $QUIET \
  tremolo 4 40

# tankCannon: the main gun's blast: a deep boom with a sharp crack on top and a rolling tail
sound tankCannon synth 1.3 brownnoise synth 1.3 sine mix 70:25 synth 1.3 whitenoise mix $QUIET \
  lowpass 1400 fade q 0.002 1.3 1.1 overdrive 10

# laserHum: the beam emitter's steady burn, a buzzing tone over a hiss (it loops while the beam is on)
sound laserHum synth 1.0 sawtooth 220 synth 1.0 sine mix 440 synth 1.0 pinknoise mix $QUIET \
  lowpass 2500 tremolo 30 20

# ---- the black hole and the turrets. blackHoleHum: a deep rumble that throbs, with wind rushing in (it
# loops while the hole lives); turretShot: the ceiling turret's light, snapping shot; gatlingShot: the
# Gatling's short, dry bark, fired many times a second; navalShot: the naval gun's heavy boom
sound blackHoleHum synth 2.0 sine 48 synth 2.0 brownnoise mix synth 2.0 pinknoise mix $QUIET \
  lowpass 520 tremolo 2.5 55
sound turretShot synth 0.16 square 1300:420 synth 0.16 whitenoise mix $QUIET \
  lowpass 5000 fade q 0.001 0.16 0.12
sound gatlingShot synth 0.09 brownnoise synth 0.09 square mix 260:110 $QUIET \
  lowpass 3000 fade q 0.001 0.09 0.07 overdrive 8
sound navalShot synth 0.8 brownnoise synth 0.8 sine mix 70:30 $QUIET \
  lowpass 900 fade q 0.002 0.8 0.65 overdrive 10

# ---- the artillery game's eight bombs, one sound player for all: blasts of their own pitch, the E-bomb
# with a buzz through it, the cluster's split a dry crack, its mini bombs short pops, the robot's blast
# after a rising whine, the petrol bomb a whoosh that catches
blast tavrikGrenade 0.8 1400 120:42 0.65
blast tavrikLandmine 0.95 520 70:26 0.8
blast tavrikTimebomb 1.0 950 100:32 0.85
sound tavrikEbomb synth 0.8 brownnoise synth 0.8 square mix 180:60 $QUIET lowpass 2400 tremolo 38 60 \
  fade q 0.004 0.8 0.6 overdrive 4
sound tavrikCluster synth 0.35 whitenoise synth 0.35 sine mix 300:90 $QUIET lowpass 3000 fade q 0.002 0.35 0.28
sound tavrikMiniCluster synth 0.3 brownnoise synth 0.3 sine mix 160:60 $QUIET lowpass 1800 \
  fade q 0.002 0.3 0.22 overdrive 5
sound tavrikRobotBomb synth 1.0 sine 500:1500 synth 1.0 brownnoise mix synth 1.0 sine mix 90:30 $QUIET \
  lowpass 1400 fade q 0.003 1.0 0.75 overdrive 6
sound tavrikPetrolGas synth 1.1 pinknoise $QUIET lowpass 1200 highpass 120 fade q 0.25 1.1 0.6 overdrive 3

# ---- the special guns: the gravity gun catches with a hum that swells and bends up; the guided launcher
# coughs its missile out and it roars away; the sonic gun throbs in a low wobbling pulse; the lightning
# gun snaps in a bright crackle; the flamethrower roars on (it loops while it burns); the crossbow's
# string twangs with a wooden knock
sound gunGravity synth 0.45 sine 140:420 synth 0.45 sine mix 280:840 $QUIET tremolo 22 45 fade q 0.02 0.45 0.2
sound gunJavelin synth 1.0 pinknoise synth 1.0 sine mix 160:50 $QUIET \
  bandpass 1100 1600 fade q 0.005 1.0 0.7 overdrive 5
sound gunSonic synth 0.35 sine 90:60 synth 0.35 sine mix 180:120 $QUIET tremolo 30 80 fade q 0.005 0.35 0.2 overdrive 3
sound gunTesla synth 0.25 whitenoise synth 0.25 square mix 120:80 $QUIET highpass 900 tremolo 60 70 \
  fade q 0.001 0.25 0.15
sound flameThrower synth 1.0 brownnoise synth 1.0 pinknoise mix $QUIET lowpass 1600 highpass 90 tremolo 11 30
sound crossbowRelease synth 0.3 pluck 196 synth 0.3 brownnoise mix $QUIET lowpass 2500 fade q 0.001 0.3 0.2

# ---- rockets, seeking bombs and the bomb-likes. A rocket's flight is a roar of rumbling noise that loops
# without a seam; a firework leaves with a rising whistle over a hiss.
sound rocketFly synth 1.0 brownnoise synth 1.0 pinknoise mix $QUIET lowpass 1700 highpass 70 tremolo 23 20
sound rocketLaunch synth 1.3 whitenoise synth 1.3 sine mix 700:2300 $QUIET bandpass 1700 1400 \
  fade q 0.01 1.3 0.5
# the drone's rotors a buzz of two close saws; the robot's walk a whirring servo that ticks with its
# steps; the bunny's hop a quick rising boing
sound droneBuzz synth 1.0 sawtooth 190 synth 1.0 sawtooth mix 197 $QUIET lowpass 1800 tremolo 30 30
sound robotWalk synth 1.0 square 70 synth 1.0 sine mix 620 $QUIET lowpass 1500 tremolo 5 70
sound bunnyHop synth 0.14 sine 500:1100 $QUIET fade q 0.002 0.14 0.1
# the sheep bleats in a wavering buzz; a transformation or the hat's pop is a soft rising poof; the pizza's
# lasers a falling zing; the paper cannon a dull party pop
sound sheepBaa synth 0.8 sawtooth 230 synth 0.8 sine mix 460 $QUIET bandpass 900 700 tremolo 9 60 \
  fade q 0.03 0.8 0.3
sound woolPoof synth 0.35 pinknoise synth 0.35 sine mix 300:900 $QUIET lowpass 2500 fade q 0.005 0.35 0.3
sound pizzaLaser synth 0.7 sine 2600:500 synth 0.7 square mix 1300:250 $QUIET lowpass 5000 tremolo 40 30 \
  fade q 0.005 0.7 0.4
sound paperPop synth 0.3 pinknoise synth 0.3 sine mix 220:70 $QUIET lowpass 3000 fade q 0.001 0.3 0.25
# ---- the worn blasters and the flying weapons
# cameraZap: the camera's lightning, a crackling electric snap that falls away
sound cameraZap synth 0.3 whitenoise synth 0.3 square mix 2400:300 $QUIET highpass 400 tremolo 60 80 \
  fade q 0.002 0.3 0.2
# tvFlash: the TV's flash, a bright buzz that rises, with the hum of the tube under it
sound tvFlash synth 0.35 square 800:2400 synth 0.35 sine mix 60 $QUIET lowpass 4000 tremolo 50 60 \
  fade q 0.01 0.35 0.2
# speakerBoom: the speaker's volley, a deep bass thump that wobbles out with a buzz of the cone on top
sound speakerBoom synth 0.45 sine 110:45 synth 0.45 square mix 55:40 $QUIET lowpass 1800 tremolo 22 70 \
  fade q 0.004 0.45 0.3 overdrive 4
# magicBook: the book opening in flight, a shimmer of two bells
sound magicBook synth 0.8 sine 1200 sine 1800 remix 1,2 $QUIET tremolo 8 60 fade h 0.05 0.8 0.5
