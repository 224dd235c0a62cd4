#pragma once
// The sandbox as the view switch sees it. The sandbox sets itself on the view switch when it is made.
namespace PyxenFramework {

class ISandboxView {
 public:
  virtual ~ISandboxView() = default;
  /// The sandbox view opens on the map of that index.
  virtual void EnterGame(int indexMap) = 0;
  /// The player goes home: everything spawned goes.
  virtual void ResetGame() = 0;
};

}  // namespace PyxenFramework
