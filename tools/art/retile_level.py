#!/usr/bin/env python3
"""Lays out the tiles of a level file from its wall codes.

The wall layer says where each wall shape is (any tile of that shape will do); this script
replaces every wall tile with the variant of the wall sheet that shows the edges its neighbours
leave exposed, with details scattered inside large walls, and lays the ground layer out afresh:
plain and detailed ground tiles, with craters, hatches, landing pads and trenches on open ground.
Run it after editing the walls:

    tools/art/retile_level.py gamedata/levels/level01.lvl gamedata/Data/walls.png.cmp

The sheet layouts are those of tools/art/WallSheet.h and tools/art/GroundSheet.h.
"""

import random
import sys

# --- wall sheet (WallSheet.h) ---
TOP, RIGHT, BOTTOM, LEFT = range(4)
LEGS = [(TOP, RIGHT), (TOP, LEFT), (BOTTOM, LEFT), (RIGHT, BOTTOM)]
SQUARE = 4


def block_start(kind):
    return 11 + kind * 40


def square_tile(kind, exposed):
    return block_start(kind) + exposed


def triangle_tile(kind, shape, legs):
    return block_start(kind) + 16 + shape * 4 + legs


def inner_detail_tile(kind, variant):
    return block_start(kind) + 32 + variant


def edge_detail_tile(kind, side):
    return block_start(kind) + 36 + side


# --- ground sheet (GroundSheet.h) ---
GROUND_COLUMNS, GROUND_ROWS = 8, 6
BIG_CRATER, HATCH, CRATER, PAD, TRENCH = (0, 1, 3, 3), (3, 1, 2, 2), (5, 1, 2, 2), (3, 3, 3, 3), (7, 1, 1, 4)
FEATURES = [BIG_CRATER, HATCH, CRATER, PAD, TRENCH]
# How often each single tile is picked, in the order of the sheet's free cells.
SINGLE_WEIGHTS = [6, 4, 2, 1.5, 1.5, 1, 0.7, 0.7, 4, 1, 0.4, 0.4, 0.6, 1.5, 1, 6, 2, 1]


def ground_tile(column, row):
    return row * GROUND_COLUMNS + column + 1


def single_tiles():
    def in_feature(c, r):
        return any(fc <= c < fc + fw and fr <= r < fr + fh for fc, fr, fw, fh in FEATURES)

    return [ground_tile(c, r) for r in range(GROUND_ROWS) for c in range(GROUND_COLUMNS) if not in_feature(c, r)]


def read_level(path):
    with open(path) as f:
        lines = f.read().split("\n")
    header, blocks, current = [], [], None
    for line in lines:
        if line == ":Layer":
            current = []
            blocks.append(current)
        elif line == ":End":
            break
        elif current is None:
            header.append(line)
        elif line.strip():
            current.append([int(v) for v in line.split()])
    return header, blocks


def write_level(path, header, blocks):
    out = list(header)
    for block in blocks:
        out.append(":Layer")
        out.extend(" ".join(str(v) for v in row) for row in block)
    out.append(":End")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def shape_of(code):
    """(kind, shape) of a wall code, or None for open ground."""
    if code <= 0:
        return None
    return ((code - 1) // 5, (code - 1) % 5)


def retile_walls(codes_grid, rng):
    rows, columns = len(codes_grid), len(codes_grid[0])
    steps = {TOP: (-1, 0), RIGHT: (0, 1), BOTTOM: (1, 0), LEFT: (0, -1)}

    def covered(i, c, side, kind):
        di, dc = steps[side]
        ni, nc = i + di, c + dc
        if not (0 <= ni < rows and 0 <= nc < columns):
            return True
        other = shape_of(codes_grid[ni][nc])
        if other is None or other[0] != kind:
            return False
        facing = (side + 2) % 4
        return other[1] == SQUARE or facing in LEGS[other[1]]

    tiles = [[0] * columns for _ in range(rows)]
    for i in range(rows):
        for c in range(columns):
            cell = shape_of(codes_grid[i][c])
            if cell is None:
                continue
            kind, shape = cell
            exposed = [not covered(i, c, side, kind) for side in range(4)]
            if shape == SQUARE:
                mask = sum(1 << side for side in range(4) if exposed[side])
                tile = square_tile(kind, mask)
                if mask == 0 and rng.random() < 0.5:
                    near = {tiles[i][c - 1] if c else 0, tiles[i - 1][c] if i else 0}
                    choices = [inner_detail_tile(kind, v) for v in range(4)]
                    tile = rng.choice([t for t in choices if t not in near])
                elif mask in (1, 2, 4, 8) and rng.random() < 0.3:
                    side = mask.bit_length() - 1
                    near = {tiles[i][c - 1] if c else 0, tiles[i - 1][c] if i else 0}
                    if edge_detail_tile(kind, side) not in near:
                        tile = edge_detail_tile(kind, side)
            else:
                legs = (1 if exposed[LEGS[shape][0]] else 0) | (2 if exposed[LEGS[shape][1]] else 0)
                tile = triangle_tile(kind, shape, legs)
            tiles[i][c] = tile
    return tiles


def lay_ground(codes_grid, rng):
    rows, columns = len(codes_grid), len(codes_grid[0])
    singles = single_tiles()
    ground = [[rng.choices(singles, SINGLE_WEIGHTS)[0] for _ in range(columns)] for _ in range(rows)]
    taken = [[False] * columns for _ in range(rows)]

    def free(i, c, h, w):
        if i < 0 or c < 0 or i + h > rows or c + w > columns:
            return False
        for y in range(max(i - 1, 0), min(i + h + 1, rows)):
            for x in range(max(c - 1, 0), min(c + w + 1, columns)):
                if taken[y][x]:
                    return False
        return all(codes_grid[y][x] == 0 for y in range(i, i + h) for x in range(c, c + w))

    def place(i, c, tiles):
        for dy, row in enumerate(tiles):
            for dx, tile in enumerate(row):
                ground[i + dy][c + dx] = tile
                taken[i + dy][c + dx] = True

    def feature_tiles(feature):
        fc, fr, fw, fh = feature
        return [[ground_tile(fc + dx, fr + dy) for dx in range(fw)] for dy in range(fh)]

    # The ship starts over a landing pad: at the start line R - 1 lies at the screen's bottom,
    # so lines R - 5 to R - 3 cover y 448 to 640, round the ship and its trailer.
    pad = feature_tiles(PAD)
    if free(rows - 5, 7, 3, 3):
        place(rows - 5, 7, pad)
    # Roughly one large feature every few screens, then smaller ones between them.
    for feature, count in ((PAD, rows // 50), (BIG_CRATER, rows // 30), (HATCH, rows // 25), (CRATER, rows // 16)):
        tiles = feature_tiles(feature)
        for _ in range(count):
            for _attempt in range(200):
                i, c = rng.randrange(rows), rng.randrange(columns)
                if free(i, c, len(tiles), len(tiles[0])):
                    place(i, c, tiles)
                    break
    top_cap, lit, plain, bottom_cap = (ground_tile(7, r) for r in range(1, 5))
    for _ in range(rows // 20):
        for _attempt in range(200):
            length = rng.randrange(4, 10)
            i, c = rng.randrange(rows), rng.randrange(columns)
            if free(i, c, length, 1):
                pieces = [top_cap] + [lit if k % 3 == 1 else plain for k in range(length - 2)] + [bottom_cap]
                place(i, c, [[p] for p in pieces])
                break
    return ground


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: retile_level.py <level file> <wall table>")
    level_path, table_path = sys.argv[1], sys.argv[2]
    with open(table_path) as f:
        table = [int(v) for v in f.read().split()]
    header, blocks = read_level(level_path)
    if len(blocks) != 2:
        sys.exit("expected a ground layer and a wall layer")
    codes_grid = [[table[t - 1] if t > 0 else 0 for t in row] for row in blocks[1]]
    rng = random.Random(1)
    walls = retile_walls(codes_grid, rng)
    ground = lay_ground(codes_grid, rng)
    write_level(level_path, header, [ground, walls])


if __name__ == "__main__":
    main()
