/* The plain C interface between the game and a mod's code module; docs/mods.md describes it.
   A module exports `initialize`, `registerBlocks` and `registerDparts` with C linkage and
   reaches the game only through the SubModHost it is handed, so it needs no symbol of the
   game's and the game keeps no pointer into the module once a call returns. */
#ifndef SUB_MOD_HOST_API_H
#define SUB_MOD_HOST_API_H

#ifdef __cplusplus
extern "C" {
#endif

#define SUB_MOD_API_VERSION 1

/* What `initialize` describes the mod with. The game copies every text before the call
   returns; a null text reads as empty. */
typedef struct SubModInfo {
  const char* name; /* must be the mod's folder name */
  const char* author;
  const char* version;
  const char* game_version;
  const char* describe;
  const char* upload_password;
} SubModInfo;

/* A solid block type: a material the game simulates like its own solids. */
typedef struct SubModBlock {
  const char* name;     /* one file-name component: the sprite "res/<name>.png" and the language key */
  const char* card;     /* builder palette card ("structure", ...); "null" keeps it off the palette */
  float color[3];       /* thumbnail colour, 0-1 */
  float density;        /* mass per cell */
  float transmissivity; /* heat conduction */
  float heatCapacity;
  float meltingPoint;
  float maxPress;        /* breaking pressure */
  const char* meltsInto; /* block name of the molten form; "null" or null melts into air */
  int price;
} SubModBlock;

typedef struct SubModHost {
  unsigned version;    /* SUB_MOD_API_VERSION of the game */
  void* context;       /* the game's; passed back on every call */
  const char* modName; /* the mod's folder name */
  /* The id of the mod's block type `name`: the same one on every run. -1 when refused. */
  int (*getUnuserId)(void* context, const char* blockName);
  /* Registers a type under an id getUnuserId gave for its name. 1 on success, 0 refused. */
  int (*registerBlock)(void* context, int id, const SubModBlock* block);
  /* Registers a part whose model is the asset `name` of the mod's bundle. Its catalogue id,
     or -1 when refused. */
  int (*registerDPart)(void* context, const char* name, const char* card);
  /* A line in the game's log: level 0 debug, 1 info, 2 error. */
  void (*log)(void* context, int level, const char* text);
} SubModHost;

typedef const SubModInfo* (*SubModInitialize)(const SubModHost* host);
typedef void (*SubModRegister)(const SubModHost* host);

#ifdef __cplusplus
}
#endif

#endif
