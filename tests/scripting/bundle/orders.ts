import { loadAsync } from "@tambrel/mobile-api/api/orders/v1";

export class Orders {
    #limit: number;

    constructor(limit: number) {
        this.#limit = limit;
    }

    async openAsync() {
        return (await loadAsync(this.#limit)).filter(order => !order.done);
    }
}
