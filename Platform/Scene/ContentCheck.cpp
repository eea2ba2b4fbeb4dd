#include "Platform/Scene/ContentCheck.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"

#include <functional>

namespace platform {
namespace {

class Checker {
public:
    ContentReport Run() {
        NamedRecords::Listen();
        Try([] { Localization::Initialize(); });
        for (const std::string& path : Resources::List({}, ".json")) {
            if (path.starts_with("texts/") || path.starts_with("sprites/")) continue;
            Try([&] { Check(path); });
        }
        return {std::move(problems_), NamedRecords::Heard()};
    }

private:
    void Try(const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& error) {
            problems_.emplace_back(error.what());
        }
    }

    void Check(const std::string& path) {
        CheckTerms(Deref(Resources::ReadJson(path)), path + ".json: ");
        if (constexpr std::string_view scenes = "scenes/"; path.starts_with(scenes)) {
            Scene::Check(path.substr(scenes.size()));
            return;
        }
        // Read again what an earlier start may have loaded, so that the records that it names are heard.
        Resources::Forget(path);
        if (const auto loaded = std::dynamic_pointer_cast<Template>(Resources::LoadAnyKind(path))) {
            InstantiateInactive(loaded->Root())->DestroyNow();
        }
    }

    void CheckTerms(const JsonValue& value, const std::string& place) {
        if (value.IsObject()) {
            for (const auto& [name, member] : value.AsObject()) CheckTerms(member, place + '/' + name);
        } else if (value.IsArray()) {
            int index = 0;
            for (const JsonValue& element : value.AsArray()) CheckTerms(element, fmt::format("{}[{}]", place, index++));
        } else if (value.IsText() && value.AsText().starts_with("TXT_") && !Localization::HasTerm(value.AsText())) {
            problems_.push_back(place + ": no such term: " + value.AsText());
        }
    }

    std::vector<std::string> problems_;
};

} // namespace

ContentReport CheckContent() {
    return Checker().Run();
}

} // namespace platform
