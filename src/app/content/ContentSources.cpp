/*
 * Names the asset folder's "content" as the only source, without snippets.
 */
#include "app/content/ContentSources.h"

#include "platform/system/Files.h"

namespace rz {

ContentSources ContentSources::Shipped() {
    return {{Files::AssetFolder() / "content"}, {}};
}

}  // namespace rz
