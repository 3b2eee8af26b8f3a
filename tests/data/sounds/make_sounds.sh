#!/bin/sh
# Remakes the sound fixtures. Needs sox.
set -eu
cd "$(dirname "$0")"

# Writes $1 as four little-endian bytes.
le32()
{
    for shift in 0 8 16 24; do
        printf "\\$(printf %03o $(($1 >> shift & 255)))"
    done
}

# One second of 440 Hz at half scale: loud enough to measure on a capture,
# small enough to keep in the tree (16-bit mono at 22.05 kHz, about 44 KB).
sox -n -r 22050 -b 16 -c 1 -e signed-integer tone.wav synth 1 sine 440 vol 0.5

# A second, different sound, so that one replacing the other shows.
sox -n -r 44100 -b 16 -c 2 -e signed-integer chime.wav synth 0.1 sine 880 vol 0.5

# chime.wav with a chunk of $2 bytes ($3, padded to even) between the format
# and the samples, written to $1.
with_chunk()
{
    data_size=$(($(wc -c < chime.wav) - 44))
    {
        printf 'RIFF'
        le32 $((4 + 24 + 8 + $2 + $2 % 2 + 8 + data_size))
        printf 'WAVE'
        dd if=chime.wav bs=1 skip=12 count=24 2>/dev/null # the format chunk
        printf 'note'
        le32 "$2"
        printf "$3"
        tail -c +37 chime.wav # the data chunk
    } > "$1"
}
# A chunk to step over on the way to the samples: plays.
with_chunk extra-chunk.wav 6 'hello!'
# The same with an odd size and the pad byte that follows it.
with_chunk odd-chunk.wav 5 'hello\000'

# Other sample layouts the audio server takes as they are: 8-bit, 24-bit
# (which sox writes in the extensible format chunk), 32-bit float, A-law.
sox -n -r 11025 -b 8 -c 1 -e unsigned-integer u8.wav synth 0.1 sine 440 vol 0.5
sox -n -r 48000 -b 24 -c 2 -e signed-integer s24.wav synth 0.1 sine 440 vol 0.5
sox -n -r 22050 -b 32 -c 1 -e floating-point float.wav synth 0.1 sine 440 vol 0.5
sox -n -r 8000 -b 8 -c 1 -e a-law alaw.wav synth 0.1 sine 440 vol 0.5

# Compressed samples (MS ADPCM), which libsndfile decodes.
sox -n -r 22050 -c 1 -e ms-adpcm adpcm.wav synth 0.1 sine 440 vol 0.5

# Named like a wave file but holding text.
printf 'This is not a RIFF file, only text with a .wav name.\n' > not-a-wave.wav

# Nothing at all.
: > empty.wav

# Wave files that end early: inside the header, and well before the samples
# the header promises.
head -c 30 tone.wav > cut-header.wav
head -c 1000 tone.wav > cut-samples.wav
