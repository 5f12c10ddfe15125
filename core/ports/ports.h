#pragma once
// Everything through which the program reaches the world, handed to Program at construction.

#include "core/ports/clock.h"
#include "core/ports/http_client.h"
#include "core/ports/images.h"
#include "core/ports/notifications.h"
#include "core/ports/random.h"
#include "core/ports/shell.h"
#include "core/ports/sound_players.h"
#include "core/ports/ui.h"

namespace tocotte {

struct Ports {
  Clock& clock;
  Random& random;
  SoundPlayers& sound;
  Shell& shell;
  HttpClient& http;
  Ui& ui;
  Images& images;
  Notifications& notifications;
};

}  // namespace tocotte
