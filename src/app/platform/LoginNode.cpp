#include "app/platform/LoginNode.h"

#include "app/core/MyApp.h"
#include "app/platform/TestLogin.h"

namespace ms {

std::unique_ptr<LoginNode> LoginNode::forThisBuild(MyApp& app) {
    app.session().road().credentials().extInfo = R"({"brand":"test"})";
    return std::make_unique<TestLogin>(app);
}

}  // namespace ms
