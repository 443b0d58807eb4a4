"""Drum beats and fills that the styles share. A pattern has one character to a step, and repeats."""

SILENT = {}

SHAKER = dict(shaker="x.o.")
SOFT_BACKBEAT = dict(kick="x.....o.x.......", rim="....x...", hat="x.o.")
POP = dict(kick="X.....x.X.......X.....x.X.x.....", snare="....X...", hat="x.o.", tambourine="....x...")
BALLAD = dict(kick="X......ox.x.....", snare="....x...", ride="x.o.")
ROCK = dict(kick="X.......X.x.....", snare="....X...", hat="x.x.")
HARD_ROCK = dict(kick="X.x...x.X.x.....", snare="....X..." * 3 + "....X..o", ride="X.x.")
TWO_STEP = dict(kick="x...", snare="..o.", hat="..x.")
POLKA = dict(kick="X...", snare="..x.", ride="x.o.", tambourine="..x.")
GALLOP = dict(kick="X...", snare="x.oox.ooX.o.x.oo", hat="..x.")
TRAIN = dict(kick="x.......", snare="o.o.X.oo", tambourine="....x...")
FUNK = dict(kick="X..x..x...X..x..", clap="....X...", snare="....x..o.o..x...", hat="xoxo")
PULSE = dict(kick="X...", hat="..x.")
FOUR_ON_THE_FLOOR = dict(kick="X...", clap="....x...", hat="..x.", shaker="oo.o")
CLUB = dict(kick="X...", clap="....X...", snare="....x...", open_hat="..x.", hat="oo.o")
BOOM_BAP = dict(kick="X......x..x.....", snare="....x.......x..o", hat="x.o.x.o.x.oox.o.")
ISLAND = dict(kick="X...", rim="...x..x.", shaker="xoxo", conga="......x.......xo", low_conga="..........x.....")
PARADE = dict(kick="x.......", snare="o...x.oo", triangle="x...............")
FESTIVAL = dict(low_tom="X..xX...X.x.X...", bell="x.oo", rim="..x...xx", kick="x...")

WALTZ = dict(kick="x...........", hat="....x...x...", shaker="x.o.")
FULL_WALTZ = dict(kick="X.........o.", snare="........x...", ride="x.o.", tambourine="....x...x...")
# The two heads of a Korean hourglass drum.
HOURGLASS = dict(low_conga="X...x.....x.", high_conga="x...x.x.x...", shaker="x.o.")

TOM_FILL = dict(kick="x...x...", snare="xoxx....", high_tom="....xx..", low_tom="......XX")
SOFT_FILL = dict(kick="x...", mid_tom="o.o.", low_tom="...x")
SNARE_ROLL = dict(snare="ooooxoxx")
BUILD_UP = dict(kick="X...X...X.......", snare="o.o.o.o.ooooxxXX")
SHIMMER = dict(triangle="o.o.ooxx")
CONGA_FILL = dict(high_conga="x.xx....", conga="....xx..", low_conga="x.....XX")
