#pragma once
// Where the push-notice setting is told when the player flips it: the backend's player tag.
// The backend manager provides it (see SingleInstance); the settings reach it through the scene.
class PushTag {
 public:
  virtual ~PushTag() = default;
  virtual void ChangePushTag(bool allowed) = 0;
};
