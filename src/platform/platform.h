#pragma once
#include "platform/ad_network.h"
#include "platform/app_settings.h"
#include "platform/audio.h"
#include "platform/backup_shelf.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/service_ports.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace platform {

// Everything the game reaches the outside through, handed to the components by the composition
// root. Later services (audio, ads, analytics, ...) join this list.
struct Platform {
  Clock& clock;
  Scheduler& scheduler;
  Random& random;
  SettingsStore& store;
  DebugLog& log;
  Localization& localization;
  Audio& audio;
  GameServices& game_services;
  UpdateService& update;
  ShareSheet& share;
  Device& device;
  // The app's settings file, read at launch (defaults when absent).
  AppSettings settings{};
  // The advertising network; none given: the game uses its own house ads.
  AdNetwork* ads = nullptr;
  // Probe, reminders, review, mail, analytics; null: the local stand-ins of the composition root.
  ServicePorts* services = nullptr;
  // Where exports and backups of the record go; none given: kept in memory for the run.
  BackupShelf* shelf = nullptr;
};

}  // namespace platform
