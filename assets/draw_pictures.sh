#!/bin/sh
# Draws the program's three pictures with ImageMagick: the window icon plate.ico, the login
# padlock login.png and the home picture PeopleAtDinner.png (with its @2x twin), and the menu
# icon at the desktop theme's sizes. Run it from anywhere; the files are written beside this
# script. Each picture is drawn larger than its size (the home picture at twice, the others at
# four times) and scaled down, which smooths its edges.
set -eu
cd "$(dirname "$0")"

# No time stamps in the files, so that drawing again gives the same bytes.
png_options="-strip -define png:exclude-chunk=date,time"

# --- plate.ico: a dinner plate between a fork and a knife, 64x64 and 32x32 ---------------
plate_draw="
  fill #5A6FAA stroke none
  roundrectangle 26,100 50,240 12,12
  rectangle 12,16 24,90
  rectangle 32,16 44,90
  rectangle 52,16 64,90
  roundrectangle 12,70 64,112 16,16
  fill #FFFFFF stroke #7B8FCC stroke-width 10
  circle 134,128 134,66
  fill #EEF4F1 stroke #B9C9C0 stroke-width 6
  circle 134,128 134,96
  fill #5A6FAA stroke none
  path 'M 210,240 L 210,16 C 244,40 248,108 238,144 L 222,144 L 222,240 Z'
  roundrectangle 204,140 236,240 12,12
"
convert -size 256x256 xc:none -draw "$plate_draw" \
  \( -clone 0 -resize 64x64 \) \( -clone 0 -resize 32x32 \) -delete 0 plate.ico

# --- icons/velmora-N.png: the same plate as the desktop menu's icon, at the theme's sizes ---
mkdir -p icons
for size in 16 24 32 48 64 128 256; do
  convert -size 256x256 xc:none -draw "$plate_draw" -resize ${size}x${size} \
    $png_options PNG32:icons/velmora-$size.png
done

# --- login.png: a padlock on a transparent background, 160x160 ----------------------------
padlock_draw="
  fill #C3CBD4 stroke #6F7A87 stroke-width 12
  path 'M 172,320 L 172,200 C 172,118 238,52 320,52 C 402,52 468,118 468,200 L 468,320
        L 412,320 L 412,200 C 412,149 371,108 320,108 C 269,108 228,149 228,200 L 228,320 Z'
  fill #7B8FCC stroke #5A6FAA stroke-width 14
  roundrectangle 104,284 536,596 44,44
  fill #93A5DA stroke none
  roundrectangle 128,304 512,360 28,28
  fill #2E3A5E stroke none
  circle 320,420 320,378
  path 'M 296,430 L 344,430 L 360,520 L 280,520 Z'
"
convert -size 640x640 xc:none -draw "$padlock_draw" -resize 160x160 \
  $png_options PNG32:login.png

# --- PeopleAtDinner.png: friends around a dinner table, 500x300 -------------------------
# PeopleAtDinner@2x.png, 1000x600, is the same for a display scaled to 200%.
# Drawn on a 1000x600 canvas. person X Y BODY SKIN HAIR STYLE gives the primitives of one
# smiling person whose head is centred at (X, Y); STYLE is short, long or bun.
person() {
  x=$1 y=$2 body=$3 skin=$4 hair=$5 style=$6
  echo "fill $body stroke none"
  echo "roundrectangle $((x - 62)),$((y + 56)) $((x + 62)),$((y + 270)) 52,52"
  case $style in
    long) echo "fill $hair roundrectangle $((x - 52)),$((y - 30)) $((x + 52)),$((y + 78)) 40,40" ;;
    bun)  echo "fill $hair circle $x,$((y - 52)) $x,$((y - 30))" ;;
  esac
  echo "fill $skin"
  echo "rectangle $((x - 14)),$((y + 30)) $((x + 14)),$((y + 62))"
  echo "fill $hair circle $x,$((y - 8)) $x,$((y - 56))"
  echo "fill $skin circle $x,$((y + 4)) $x,$((y - 40))"
  echo "fill #3B2F2A"
  echo "circle $((x - 15)),$y $((x - 15)),$((y + 5))"
  echo "circle $((x + 15)),$y $((x + 15)),$((y + 5))"
  echo "path 'M $((x - 17)),$((y + 16)) C $((x - 10)),$((y + 31)) $((x + 10)),$((y + 31)) $((x + 17)),$((y + 16))
        C $((x + 10)),$((y + 24)) $((x - 10)),$((y + 24)) $((x - 17)),$((y + 16)) Z'"
  echo "fill #F29A8E80"
  echo "circle $((x - 27)),$((y + 14)) $((x - 27)),$((y + 23))"
  echo "circle $((x + 27)),$((y + 14)) $((x + 27)),$((y + 23))"
}

# A place at the table in front of the person at X: a glass GLASS pixels to the side, a plate
# with food and two hands.
place() {
  x=$1 skin=$2 food=$3 glass=$4
  echo "fill #CFE6F2B0 stroke #9DB7C6 stroke-width 2"
  echo "roundrectangle $((x + glass - 8)),398 $((x + glass + 8)),436 4,4"
  echo "fill #FFFFFF stroke #B9C9C0 stroke-width 3"
  echo "ellipse $x,450 46,14 0,360"
  echo "fill $food stroke none"
  echo "ellipse $x,447 26,7 0,360"
  echo "fill $skin"
  echo "circle $((x - 50)),440 $((x - 50)),452"
  echo "circle $((x + 50)),440 $((x + 50)),452"
}

# Bunting across the wall: a pennant every 50 pixels along the sagging line of the scene.
bunting() {
  colours="#7B8FCC #81E67C #F4A896 #F6D670"
  i=0
  for x in 25 75 125 175 225 275 325 375 425 475 525 575 625 675 725 775 825 875 925 975; do
    top=$((38 + 180 * x * (1000 - x) / 1000000))
    set -- $colours
    shift $((i % 4))
    echo "fill $1 stroke none"
    echo "polygon $((x - 18)),$top $((x + 18)),$top $x,$((top + 40))"
    i=$((i + 1))
  done
}

scene="
  fill #E6EFEA stroke none
  rectangle 0,0 1000,390
  fill #CFDDD5
  rectangle 0,390 1000,410
  fill #C6D7CD
  rectangle 0,410 1000,600
  fill none stroke #A9B9B0 stroke-width 3
  path 'M 0,40 C 300,100 700,100 1000,40'
  $(bunting)
  fill #C9A27E stroke none
  roundrectangle 72,250 228,580 30,30
  roundrectangle 772,250 928,580 30,30
  $(person 150 250 '#6FC3C9' '#C68B59' '#2B2B2B' short)
  $(person 850 250 '#B39DDB' '#F5D0B5' '#D9A441' long)
  $(person 300 190 '#7B8FCC' '#F1C6A6' '#7A3E1D' long)
  $(person 433 190 '#81E67C' '#8D5A3B' '#2B2B2B' short)
  $(person 567 190 '#F6D670' '#E0AC82' '#5B3A29' bun)
  $(person 700 190 '#F4A896' '#F5D0B5' '#9A9A9A' short)
  fill #FFFFFF stroke #C9D6CF stroke-width 3
  polygon 200,400 800,400 860,470 140,470
  fill #81E67C stroke none
  polygon 176,428 824,428 836,442 164,442
  fill #F7FAF8 stroke #C9D6CF stroke-width 3
  rectangle 140,470 860,548
  fill #7B8FCC stroke none
  rectangle 140,530 860,540
  fill #A98462
  rectangle 170,548 194,600
  rectangle 806,548 830,600
  fill #7B8FCC stroke none
  ellipse 500,428 40,12 0,360
  fill #E8904F
  ellipse 500,414 30,18 0,360
  fill #F6D670
  ellipse 492,404 8,4 0,360
  $(place 300 '#F1C6A6' '#F2A65A' 38)
  $(place 433 '#8D5A3B' '#81E67C' -38)
  $(place 567 '#E0AC82' '#F2A65A' 38)
  $(place 700 '#F5D0B5' '#81E67C' 38)
  fill #FFF6D8 stroke #E9DDB4 stroke-width 2
  rectangle 362,360 374,432
  rectangle 626,360 638,432
  fill #FFB547 stroke none
  ellipse 368,346 6,12 0,360
  ellipse 632,346 6,12 0,360
  fill #FFE9A840
  circle 368,346 368,368
  circle 632,346 632,368
"
convert -size 1000x600 xc:'#DCE8E2' -draw "$scene" -resize 500x300 \
  $png_options PNG24:PeopleAtDinner.png
convert -size 2000x1200 xc:'#DCE8E2' -draw "affine 2,0,0,2,0,0 $scene" -resize 1000x600 \
  $png_options PNG24:PeopleAtDinner@2x.png
