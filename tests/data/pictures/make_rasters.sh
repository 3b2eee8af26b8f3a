#!/bin/sh
# Remakes the raster fixtures of the picture tests with ImageMagick.
# Most are 64 x 48, red on the left half and blue on the right, so a test can
# check the size and one pixel on each side.
set -e
cd "$(dirname "$0")"

halves() {
    convert -size 64x48 xc:red -fill blue -draw "rectangle 32,0 63,47" "$@"
}

halves -type Palette BMP3:sample.bmp
halves -define png:color-type=2 sample.png
halves -quality 95 -sampling-factor 1x1 sample.jpg
convert -size 48x48 xc:red -fill blue -draw "rectangle 24,0 47,47" sample.ico
# Upper-case extension, and a shape that would show width and height swapped.
convert -size 120x30 xc:lime WIDE.PNG
halves sample.gif
# A PNG with no extension, and a PNG under a BMP name.
cp sample.png noextension
cp sample.png png_content.bmp
# Damaged content under names that would otherwise be accepted.
printf 'This is plain text, not a picture.\n' > garbage.png
: > empty.jpg
head -c 40 sample.png > truncated.png
