#pragma once
// What a board part (a block, the launcher, the dead line, the items' screens) works with,
// handed once by the scene builder: the controller whose game it belongs to.
class GameManager;

struct BoardLinks {
  GameManager& game;
};
