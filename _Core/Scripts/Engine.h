#pragma once

// The engine's everyday vocabulary, without its prefix, for the framework and the game. Everything else keeps it:
// platform::Image, platform::Button.

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneEvent.h"
#include "Platform/Scene/Template.h"

using platform::AppStatic;
using platform::Color;
using platform::Component;
using platform::DateTime;
using platform::Event;
using platform::Fields;
using platform::Handler;
using platform::Instantiate;
using platform::JsonValue;
using platform::NoOwner;
using platform::OrderedMap;
using platform::RectTransform;
using platform::Ref;
using platform::Routine;
using platform::SceneEvent;
using platform::SceneObject;
using platform::Task;
using platform::TaskSource;
using platform::TimeSpan;
using platform::Vec2;
using platform::Vec3;

using platform::CallAfter;
using platform::EndOfFrame;
using platform::Frames;
using platform::NextFrame;
using platform::RealSeconds;
using platform::Seconds;
using platform::Until;

namespace Log = platform::Log;
namespace Random = platform::Random;
namespace Time = platform::Time;
