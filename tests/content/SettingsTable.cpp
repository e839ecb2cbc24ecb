/*
 * Builds the list of settings as flat rows of set, key and kind, which the content tests walk to
 * know what to look up. build appends the rows group by group through add, and settingsTable hands
 * out one shared copy. The rows hold no values: a test such as the sound check picks them by kind
 * and asks SettingsFile for the value under the same set and key. Those lookups compare names
 * exactly, so the spelling and case here must match the settings file.
 */
#include "content/SettingsTable.h"

namespace
{
using K = SettingsKey::Kind;

// One call covers a single set and a single kind, so a set with mixed values takes several calls.
// The names are copied into the row's strings, and nothing checks for a row added twice.
void add(std::vector<SettingsKey>& table, const std::string& set, K kind, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        table.push_back({set, key, kind});
    }
}

std::vector<SettingsKey> build()
{
    std::vector<SettingsKey> t;
    add(t, "screenMode", K::Flag, {"fullscreen"});
    add(t, "startimage", K::Image, {"Image"});
    add(t, "gameover", K::Image, {"Image"});
    add(t, "credits", K::Image, {"Image"});
    add(t, "getready", K::Image, {"Image"});
    // The second call for the same set adds to the first: "getready" ends up with one Image row
    // and two Number rows.
    add(t, "getready", K::Number, {"StartX", "StartY"});
    add(t, "player", K::Number,
        {"CollisionRadius", "StartX", "StartY", "MaxVelocity", "Acceleration", "PushVelocity", "Damage", "Health"});
    add(t, "player", K::Image, {"Image"});
    add(t, "player", K::Int, {"rightBound", "bottomBound", "leftBound", "topBound", "Retardation"});
    add(t, "playerchain", K::Number,
        {"NextDistance", "MaxVelocity", "MaxVelocityDistance", "StartX", "StartY", "CollisionRadius", "TrailerDamage",
         "TrailerHealth"});
    add(t, "playerchain", K::Image, {"ChainImage", "TrailerImage"});
    add(t, "doubleLineShooter", K::Sound, {"SoundMoveCanons"});
    add(t, "doubleLineShooter", K::Number, {"pitchX", "pitchY", "firstStage", "secondStage", "endStage", "recoveryFactor"});
    add(t, "doubleLineShooter", K::Int, {"maxTwists", "twistRecoveryTimer"});
    add(t, "lineShot", K::Sound,
        {"SoundFire", "SoundHitWall1", "SoundHitWall2", "SoundHitWall3", "SoundHitWall4", "SoundHitAbsorbingWall"});
    add(t, "lineShot", K::Number, {"Velocity", "Damage", "Health"});
    add(t, "lineShot", K::Int, {"MaxSmallBounces"});
    add(t, "Triangle", K::Sound, {"Sound"});
    add(t, "Triangle", K::Number, {"MinLength", "Velocity", "Acceleration", "DamageInflict"});
    // Each of the three gets 1 + 5 + 3 = 9 rows. "Triangle" stays outside the loop because it has
    // no Width and no R, G and B.
    for (const char* polygon : {"Square", "Pentagon", "Hexagon"}) {
        add(t, polygon, K::Sound, {"Sound"});
        add(t, polygon, K::Number, {"MinLength", "Velocity", "Acceleration", "Width", "DamageInflict"});
        add(t, polygon, K::Int, {"R", "G", "B"});
    }
    add(t, "Enemy", K::Sound, {"SoundSplatt1", "SoundSplatt2", "SoundSplatt3", "SoundSplatt4"});
    // Both sets share the same five keys, so a key added here is expected of both.
    for (const char* standard : {"standard", "standardDeluxe"}) {
        add(t, standard, K::Number, {"Damage", "Health", "Velocity"});
        add(t, standard, K::Image, {"Animation", "HitImage"});
    }
    add(t, "soundwave", K::Number, {"Velocity", "Damage", "Health", "CollisionRadius"});
    add(t, "soundwave", K::Image, {"Image", "StaticImage"});
    add(t, "megaphoon", K::Number, {"Damage", "Health", "Velocity", "RiseDelay", "SpawnEnemyDelay"});
    add(t, "megaphoon", K::Image,
        {"Image", "RiseAnimation", "AlarmAnimation", "SmallHitImage", "BigHitImage"});
    // The sound tests also name this set and key directly as one of their loops, so a rename must
    // be made there too.
    add(t, "megaphoon", K::Sound, {"ScreamSound"});
    add(t, "turbogo", K::Number, {"Damage", "Health", "Velocity", "TransformDelay", "RunVelocity"});
    add(t, "turbogo", K::Image,
        {"Animation", "TransformAnimation", "RunAnimation", "HitAnimation", "HitHornsAnimation"});
    add(t, "cabriolet", K::Number, {"AppearDelay", "Damage", "Health", "CollisionRadius"});
    add(t, "cabriolet", K::Image,
        {"AppearAnimation", "AttackAnimation", "VanishAnimation", "HitImage", "TreeImage"});
    add(t, "cabrioletNut", K::Number, {"Velocity", "Damage", "Health", "CollisionRadius"});
    add(t, "cabrioletNut", K::Image, {"Animation"});
    // The set is spelled in lower case here, while the spawn tests know the type as
    // "standardTower"; the two names are not interchangeable.
    add(t, "standardtower", K::Number, {"HitDelay", "CollisionRadius", "Health", "DamageInflict", "FireDelay"});
    add(t, "standardtower", K::Image, {"Image", "FireAnimation", "HitImage"});
    add(t, "standardtowershot", K::Number, {"Velocity", "Damage", "Health", "CollisionRadius"});
    add(t, "standardtowershot", K::Image, {"Image"});
    add(t, "explosion", K::Image,
        {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9"});
    add(t, "shotenemyhitexplosion", K::Image, {"Image"});
    return t;
}
}

const std::vector<SettingsKey>& settingsTable()
{
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid and callers do not depend on the order in which globals are initialised.
    static const std::vector<SettingsKey> table = build();
    return table;
}
