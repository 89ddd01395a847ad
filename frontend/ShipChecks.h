// The checks every ship passes before anything of it is evaluated, whether
// it comes from a description file or from an archive: values in their
// ranges, catalogue indices that exist, and plausibility limits that catch
// values given in other units. docs/ship-format.md lists the limits.
#pragma once

#include <string>
#include <vector>

#include "Session.h"
#include "ShipDescription.h"

namespace tavo_calc {

// Plausibility limits. Ship, m.
constexpr double kMinLength = 20.0;
constexpr double kMaxLength = 500.0;
constexpr double kMinBreadth = 5.0;
constexpr double kMaxBreadth = 80.0;
constexpr double kMinDepth = 2.0;
constexpr double kMaxDepth = 50.0;
constexpr double kMinBlockCoef = 0.3;
constexpr double kMaxBlockCoef = 1.0;
// Bays: positions from -0.1 L to below 1.0 L (where the rules' position
// factors are defined); GM at most half the breadth; deck base
// levels at most this far above the depth, m.
constexpr double kMinPositionRatio = -0.1;
constexpr double kMaxPositionRatio = 1.0;
constexpr double kMaxGmRatio = 0.5;
// The least initial GM the intact stability criteria allow, m: a smaller one
// (a slip, or a damaged record such as 1e-308 m) stretches the roll period
// without bound.
constexpr double kMinGm = 0.15;
constexpr double kDeckHeight = 6.0;
// Gaps, mm.
constexpr double kMaxBottomGap = 3000.0;
constexpr double kMaxTierGap = 500.0;
constexpr double kMaxStackGap = 2000.0;
// Allowables, kN: catches values given in N.
constexpr int kMaxAllowable = 10000;
// Heaviest container, t: catches weights given in kg. Lightest loaded
// position, t: no container weighs less than about 1.5 t empty, so a smaller
// weight is a slip (or a damaged record), not a container.
constexpr double kMaxContainerWeight = 100.0;
constexpr double kMinContainerWeight = 1.0;
// Lashing bridges: height per tier below the bridge tier, mm; the lower
// limit catches heights given in m.
constexpr double kMinBridgeHeightPerTier = 1000.0;
constexpr double kMaxBridgeHeightPerTier = 3000.0;
// Rods: modulus kN/mm², area mm², diameter mm, length mm, angle degrees
// from the horizontal. The lower limits catch values given in other units
// (a diameter or length in m, a modulus in MN/mm², an angle in radians):
// no lashing of a container is thinner, shorter or flatter.
constexpr double kMinRodModulus = 1.0;
constexpr double kMaxRodModulus = 1000.0;
constexpr double kMinRodArea = 10.0;
constexpr double kMaxRodArea = 20000.0;
constexpr double kMinRodDiameter = 5.0;
constexpr double kMaxRodDiameter = 150.0;
constexpr double kMinRodLength = 500.0;
constexpr double kMaxRodLength = 12000.0;
constexpr double kMinRodAngle = 10.0;

// Throws an InputError naming the first value out of its range by its place
// ("bays[2].gm: ...") with the unit and the limit.
void CheckShip(const ShipDesc& ship);

// The index of the service route "User-Defined", for which the library
// applies no ship motion.
int ZeroMotionRoute();

// Refuses a bay on the route without ship motion unless allowed; the message
// tells how to allow it (the option of the program, e.g. --allow-zero-motion).
void CheckMotion(const ShipDesc& ship, bool allowZeroMotion,
                 const std::string& allowance = "--allow-zero-motion");

// Warnings for stowage that the model cannot represent or that no ship
// would carry, naming the position by its label; the model must hold the
// ship. Nothing is changed.
std::vector<Warning> StowageWarnings(const ShipDesc& ship);

}  // namespace tavo_calc
