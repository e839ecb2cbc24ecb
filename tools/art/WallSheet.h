#pragma once

// Layout of the wall sheet "tilemaps/walls.png", 8 cells wide. Data/walls.png.cmp gives each tile
// its wall code, and tools/art/retile_level.py picks tiles by this layout: keep the three in step.
//
//   1-5     reflecting shapes 1-5 (codes 1-5), every edge lit; 6-10 the absorbing ones (codes 6-10)
//   then one block of 40 per kind, reflecting (11-50) before absorbing (51-90):
//   +0-15   full square, bit i of the offset set when side i is exposed (0 top, 1 right, 2 bottom, 3 left)
//   +16-31  triangle of shape s (0-3 for codes 1-4), +4s + leg bits (bit 0 first leg, bit 1 second)
//   +32-35  full square inside a mass, with a detail
//   +36-39  full square exposed on side i alone, with a detail
//   91-96   empty (code 0)
namespace art::walls
{

constexpr int kColumns = 8;
constexpr int kRows = 12;
constexpr int kShapes = 5; // four triangles, then the square
constexpr int kSquare = 4;
constexpr int kBlock = 40;

enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3, Diagonal = 4 };

// The two sides along a triangle's legs; its diagonal is always exposed.
constexpr int kLegs[4][2] = {{Top, Right}, {Top, Left}, {Bottom, Left}, {Right, Bottom}};

constexpr int baseTile(int kind, int shape) { return 1 + kind * kShapes + shape; }
constexpr int blockStart(int kind) { return 11 + kind * kBlock; }
constexpr int squareTile(int kind, int exposed) { return blockStart(kind) + exposed; }
constexpr int triangleTile(int kind, int shape, int legs) { return blockStart(kind) + 16 + shape * 4 + legs; }
constexpr int innerDetailTile(int kind, int variant) { return blockStart(kind) + 32 + variant; }
constexpr int edgeDetailTile(int kind, int side) { return blockStart(kind) + 36 + side; }
constexpr int kTileCount = blockStart(2);

}
