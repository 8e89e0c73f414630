// AudioClipField.h
// Audio clips as component fields of scene files: a clip is given by its key, the file's
// path under content/audio/ ("whistle.wav"); an empty string is no clip. Include
// this where a component with an AudioClip field is registered.
#pragma once

#include "engine/AudioClip.h"
#include "engine/FieldCodec.h"

#include <string>

namespace engine {

template <>
class FieldCodec<AudioClip> {
public:
	static constexpr FieldKind kKind = FieldKind::String;
	static constexpr FieldKind kElementKind = kKind;

	void Read(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
		AudioClip &out) const
	{
		std::string key;
		if(FieldJson::ReadString(value, context, site, key))
			out = AudioClip(key);
	}
};

}  // namespace engine
