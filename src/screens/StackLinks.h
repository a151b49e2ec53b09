#pragma once
// What a screen that only opens and closes screens works with, handed once by the scene builder:
// the screen stack.
class UIManager;

struct StackLinks {
  UIManager& ui;
};
