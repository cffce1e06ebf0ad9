#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Texture;

/// The renderer's global shader properties, by name. There is no GPU: the stand-in keeps the last value
/// written under each name so that tests (and tools) can read back what the game published. Floats,
/// vectors, colours and textures are separate tables, as a shader reads a property with one declared type.
///
/// The values are world state: `Engine::Reset` clears them.
class Shader
{
public:
    /// The renderer's integer id of a shader property name: the same id for the same name for the
    /// whole process (world resets keep them, so cached ids stay good), and never 0, so callers may use
    /// 0 as "not looked up yet". Every name has one, the empty name included.
    static int PropertyToID(std::string_view name);
    /// The name an id was made for; empty text for an id that `PropertyToID` never gave.
    static std::string_view PropertyName(int id);

    /// Whether the device can run a shader, by shader name. Every shader until a test says otherwise; back
    /// to all at `Engine::Reset`.
    static bool IsSupported(std::string_view shaderName);
    static void SetSupported(std::string_view shaderName, bool supported);

    static void SetGlobalVector(std::string_view name, const Vector4& value);
    /// The last vector set under the name; (0, 0, 0, 0) when none was.
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    /// The last float set under the name; 0 when none was.
    static float GetGlobalFloat(std::string_view name);

    static void SetGlobalColor(std::string_view name, const Color& value);
    /// The last colour set under the name; clear when none was.
    static Color GetGlobalColor(std::string_view name);
    /// The texture is not owned; reading it gives none once it is gone.
    static void SetGlobalTexture(std::string_view name, Texture* value);
    static Texture* GetGlobalTexture(std::string_view name);

    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    /// The last matrix set under the name; the identity when none was.
    static Matrix4x4 GetGlobalMatrix(std::string_view name);

    /// Whether anything has been set under the name, in any table.
    static bool HasGlobal(std::string_view name);
    /// Number of writes since the last reset, for tests that count publications.
    static long GetGlobalWriteCount();
    static void ClearGlobals();
};

}  // namespace engine
