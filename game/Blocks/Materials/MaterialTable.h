// The material table: the constants and phase links of every built-in material type, one
// row per type in four phase tables, plus the recipes and the fuel constants. Names, cards,
// store tags and unlock flags stay in the block id table; rows refer to it by id.
#pragma once
#include <array>
#include <cfloat>
#include <span>

namespace game {

// A thumbnail colour without alpha (always 1); the default is the yellow of untinted types.
struct MaterialColour {
  float r = 1.0f, g = 1.0f, b = 0.0f;
  friend bool operator==(const MaterialColour&, const MaterialColour&) = default;
};

// Phase links and product names are block names; "null" is no link.
struct SolidMaterial {
  int id = -1;
  float density = 1.0f;
  float transm = 3.2f;
  float heatCap = 450.0f;
  const char* meltsInto = "null";  // air above the melting point when "null"
  float meltAt = 0.0f;
  float maxPress = 0.0f;
  float airCap = 300.0f;  // max_storeAir
  float penetr = 0.9f;
  bool corrodes = true;  // isCanbeCorrosion
  bool redCrack = true;  // isCanChangeRedAndCrackTexture
  float calorific = 0.0f;
  MaterialColour colour{};
  int syntIcon = 0;            // sprite of the sheet the crafting menu shows
  bool calorificInfo = false;  // the information text ends with the calorific value
};

struct LiquidMaterial {
  int id = -1;
  float density = 1.0f;
  float transm = 3.2f;
  float heatCap = 450.0f;
  float boilsAt = 100.0f;
  float maxDynBoil = FLT_MAX;  // maxDynamicBoilingPoint
  float freezesAt = 0.0f;
  const char* boilingForm = "null";
  const char* solidForm = "null";  // never freezes when "null"
  // A clone draws its solid form: rareSolidForm when a uniform draw is below the chance.
  const char* rareSolidForm = "null";
  float rareSolidChance = 0.0f;
  int gasChildren = 1;  // gasChildCount of a fresh cell
  float calorific = 0.0f;
  float penetr = 0.95f;
  MaterialColour colour{};
  bool calorificInfo = false;
};

// A boiling form's constants apply to a cell placed directly; one made by boiling takes its
// liquid's values.
struct MushyMaterial {
  int id = -1;
  float density = 1.0f;
  float transm = 3.2f;
  float heatCap = 450.0f;
  float boilsAt = 100.0f;
  const char* liquidForm = "null";
  const char* gasForm = "null";
  float calorific = 0.0f;
  float penetr = 0.95f;
  MaterialColour colour{};
};

struct GasMaterial {
  int id = -1;
  float density = 1.0f;
  float transm = 3.2f;
  float heatCap = 450.0f;
  float condensesBelow = 100.0f;  // GasBlock boilingPoint
  const char* liquidForm = "null";
  float calorific = 0.0f;
  float penetr = 0.98f;
  MaterialColour colour{};
  float airCap = 0.0f;
};

struct RecipeIngredient {
  const char* name = nullptr;  // null ends the list
  int count = 0;
};

// A type's single crafting recipe.
struct MaterialRecipe {
  int product = -1;
  std::array<RecipeIngredient, 3> ingredients{};
  int produces = 1;
};

// How a fuel burns: above burningPoint it asks the ship for burningAir per step and, when more
// than 0.9 of it comes, burns. Solids use `unit` of their calorific value per burn action;
// gases and boiling forms turn into fire cells that end as `product`.
struct FuelMaterial {
  int id = -1;
  float burningPoint = 0.0f;
  float burningAir = 0.0f;
  float unit = 0.0f;              // kestruneCalorific of a burning solid; 0 for gases and boiling forms
  const char* fireFrom = "null";  // the block a fire of this fuel takes its density and heat capacity from
  const char* product = "null";   // what the fire turns into when spent; "null" is air
  int fireSprite = 0;
};

std::span<const SolidMaterial> solidMaterials();
std::span<const LiquidMaterial> liquidMaterials();
std::span<const MushyMaterial> mushyMaterials();
std::span<const GasMaterial> gasMaterials();
std::span<const MaterialRecipe> materialRecipes();
std::span<const FuelMaterial> fuelMaterials();

// The row of a built-in id, null when the id is not of that phase table.
const SolidMaterial* solidMaterial(int id);
const LiquidMaterial* liquidMaterial(int id);
const MushyMaterial* mushyMaterial(int id);
const GasMaterial* gasMaterial(int id);
const MaterialRecipe* materialRecipe(int id);
const FuelMaterial* fuelMaterial(int id);

}  // namespace game
