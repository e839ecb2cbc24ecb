#pragma once

// Layout of the ground sheet "tilemaps/ground.png", 8 x 6 cells. Every cell shares one texture that
// repeats every 64 pixels, so any two tiles join; the features span several cells and join only
// in their own arrangement. tools/art/retile_level.py lays the ground out by this table: keep the
// two in step.
namespace art::ground
{

constexpr int kColumns = 8;
constexpr int kRows = 6;

struct Feature
{
    int column; // top-left cell on the sheet
    int row;
    int width; // in cells
    int height;
};

constexpr Feature kBigCrater{0, 1, 3, 3};
constexpr Feature kHatch{3, 1, 2, 2};
constexpr Feature kCrater{5, 1, 2, 2};
constexpr Feature kPad{3, 3, 3, 3};
// A trench running up the ground: a top end, a lit piece, a plain piece and a bottom end.
constexpr Feature kTrench{7, 1, 1, 4};
constexpr Feature kFeatures[] = {kBigCrater, kHatch, kCrater, kPad, kTrench};

// The cells outside every feature are tiles of their own; tile 1, the first, is plain ground.
constexpr bool inFeature(int column, int row)
{
    for (const Feature& f : kFeatures) {
        if (column >= f.column && column < f.column + f.width && row >= f.row && row < f.row + f.height) {
            return true;
        }
    }
    return false;
}

}
